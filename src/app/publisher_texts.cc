/*
 * Holds the publisher's wording as compile-time constants behind four accessors. The title line
 * takes the two names, the help page ends with the credits line, and F2 shows the page. All of it
 * has static storage, so what is returned stays valid for the whole run.
 */
#include "app/publisher_texts.h"

#include "text/display_literal.h"

namespace vantole {

namespace {

constexpr TextView kPublisherName = "Nhóm Phát Triển Vantole"_dc;
constexpr TextView kPublisherShortName = "Nguồn"_dc;
constexpr TextView kHelpCreditsLine =
    "Bảng VANTOLE v1.1 - viết bởi Nhóm Phát Triển Vantole, 2026 - giấy phép MIT."_dc;

// Sizes count display codes, one a character, not UTF-8 bytes: "Nguồn" is 5 here but 7 bytes in
// UTF-8. TitleLine adds 52 characters of its own, and 52 + 23 + 5 = 80 fills the screen's width
// exactly.
static_assert(kPublisherName.size() == 23 && kPublisherShortName.size() == 5);
static_assert(kHelpCreditsLine.size() == 75);

// PageText has 22 places: a longer list does not compile, a shorter one leaves empty lines at the
// end.
constexpr PageText kPublisherPage = {
    "Bảng VANTOLE là một chương trình mã nguồn mở, viết cho những ai muốn viết đúng"_dc,
    "dấu hỏi và dấu ngã trong tiếng Việt."_dc,
    ""_dc,
    "Nhiều người đọc hai dấu này giống nhau, nên khi viết khó biết chữ nào dùng dấu"_dc,
    "hỏi, chữ nào dùng dấu ngã. Bảng VANTOLE cho thấy mỗi cách viết được dùng trong"_dc,
    "những chữ ghép, những câu và những nghĩa nào, để người dùng tự chọn cách đúng."_dc,
    ""_dc,
    "Từ điển của chương trình được dựng từ các danh sách từ và định nghĩa của một"_dc,
    "bộ từ điển tiếng Việt mở, phát hành theo giấy phép MIT. Phông chữ trên màn hình"_dc,
    "lấy từ các phông chữ màn hình mở có đủ chữ Việt."_dc,
    ""_dc,
    "Chương trình do Nhóm Phát Triển Vantole viết và giữ gìn. Mọi người đều có thể"_dc,
    "dùng, sao chép, sửa đổi và phân phát lại chương trình theo giấy phép MIT."_dc,
    ""_dc,
    "Nếu bạn thấy một chữ bị thiếu hay một nghĩa chưa đúng, xin góp ý với nhóm để"_dc,
    "bảng từ ngày càng đầy đủ hơn."_dc,
    ""_dc,
    "Chương trình không ghi gì xuống đĩa, không cần mạng: mọi thứ nằm trong tập tin"_dc,
    "vantole.dat ở thư mục hiện hành."_dc,
    ""_dc,
    "Cám ơn bạn đã dùng Bảng VANTOLE."_dc,
    ""_dc,
};

}  // namespace

TextView PublisherName() {
  return kPublisherName;
}
TextView PublisherShortName() {
  return kPublisherShortName;
}
TextView HelpCreditsLine() {
  return kHelpCreditsLine;
}
const PageText& PublisherPage() {
  return kPublisherPage;
}

}  // namespace vantole

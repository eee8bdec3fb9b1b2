/*
 * Shows a fixed page of text in the query window and holds it until a key is pressed. Both pages
 * go through ShowPage, which leaves the typed word alone. The query loop then clears the window
 * and prints its prompt again.
 */
#include "app/pages.h"

#include "app/keys_read.h"
#include "console/console.h"
#include "text/display_literal.h"

namespace vantole {

namespace {

void ShowPage(const PageText& page) {
  ClearWindow();
  MoveCursor(1, 2);
  // The 22 lines fill rows 2 to 23 and the last WriteLine leaves the cursor on row 24, the bottom
  // row of the window, so nothing scrolls away.
  for (const TextView line : page) {
    WriteText(line);
    WriteLine();
  }
  WaitForKey();
}

}  // namespace

const PageText& HelpPage() {
  // Built on the first call, because the last line comes from a function that runs then.
  static const PageText page = {
      "Bảng VANTOLE chứa các chữ Việt có dấu hỏi hay ngã để giúp người dùng tìm xem"_dc,
      "một chữ nào đó dùng dấu hỏi hay ngã. Lấy thí dụ, bạn muốn biết con ngựa là \"mả\""_dc,
      "hay \"mã\" thì cứ đánh vào một trong hai chữ trên. Bảng VANTOLE sẽ hiện ra trên"_dc,
      "màn ảnh 2 nhóm chữ, một nhóm cho \"mả\" và nhóm kia cho \"mã\":"_dc,
      ""_dc,
      " - bốc mả, mồ mả, cải mả"_dc,
      ""_dc,
      " - mã (ngựa), mã (tướng mạo)"_dc,
      " - mã bằng, mã binh, mã dịch, mã giáp, ...."_dc,
      " - binh mã, có mã, hạ mã, hà mã, kỵ mã ...."_dc,
      ""_dc,
      "Dựa vào các chữ trên bạn có thể biết chữ đó dùng dấu hỏi hay ngã."_dc,
      "Nếu chữ bạn tìm không có dấu hỏi hay ngã thì bảng VANTOLE sẽ cho bạn biết."_dc,
      ""_dc,
      "CÁCH BỎ DẤU TIẾNG VIỆT: Bảng VANTOLE dùng cách đánh chữ trước dấu sau"_dc,
      "        ' = dấu sắc             ^ = dấu mũ nón (â ê ô)"_dc,
      "        ` = dấu huyền           ( = dấu mũ ngửa (ă)"_dc,
      "        ? = dấu hỏi             + = dấu móc (ơ ư)"_dc,
      "        ~ = dấu ngã            dd = đ"_dc,
      "        . = dấu nặng"_dc,
      ""_dc,
      HelpCreditsLine(),
  };
  return page;
}

void ShowHelpPage() {
  ShowPage(HelpPage());
}
void ShowPublisherPage() {
  ShowPage(PublisherPage());
}

}  // namespace vantole

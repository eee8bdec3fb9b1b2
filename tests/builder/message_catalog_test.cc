// Tests of reading the translations of a GNU message catalog and cleaning them into running text.
#include "builder/message_catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "builder/catalog_string.h"
#include "builder/source_error.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using namespace std::string_literals;

using Entries = std::vector<std::pair<std::string, std::string>>;

void AppendWord(std::string& out, std::uint32_t word, bool big_endian) {
  for (int i = 0; i < 4; ++i) {
    // The shift binds tighter than the mask, so each turn takes one byte: 28 gives 1c 00 00 00
    // with the low byte first, 00 00 00 1c with the high byte first.
    out += static_cast<char>(word >> (big_endian ? 24 - 8 * i : 8 * i) & 0xff);
  }
}

// A catalog of `entries` (original, translation) as msgfmt lays it out: the header, the table of
// originals, the table of translations, then the strings, each ended by a NUL.
std::string CatalogBytes(const Entries& entries, bool big_endian) {
  const auto count = static_cast<std::uint32_t>(entries.size());
  // The header is seven words of 4 bytes, and each table entry is two words, length and offset.
  // With the four entries of kEntries the translations' table starts at 28 + 32 = 60 and the
  // strings at 92.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::string tables;
  std::string strings;
  const std::uint32_t strings_at = translations + 8 * count;
  // All originals go before all translations, so that `tables` holds the two tables one after the
  // other, as the header's offsets say.
  for (const bool translated : {false, true}) {
    for (const auto& [original, translation] : entries) {
      const std::string& text = translated ? translation : original;
      AppendWord(tables, static_cast<std::uint32_t>(text.size()), big_endian);
      // The offset is taken before the text is appended, while strings.size() is still where it
      // will start. The length written before it leaves out the closing NUL.
      AppendWord(tables, strings_at + static_cast<std::uint32_t>(strings.size()), big_endian);
      strings += text;
      strings += '\0';
    }
  }
  std::string out;
  // The two zeros at the end are the size and offset of the optional hash table, which this
  // catalog does without.
  for (const std::uint32_t word : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) {
    AppendWord(out, word, big_endian);
  }
  return out + tables + strings;
}

// The empty original marks the header entry. A NUL parts the plural forms, which is why those
// literals need the s suffix: without it they would end at the NUL. \x04 parts a message's context
// from its text.
const Entries kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Save", "Lưu"},
    {"file\0files"s, "%d tệp\0%d tệp nữa"s},
    {"menu\x04Open", "Mở"},
};

TEST(MessageCatalog, ReadsEachTranslationAndPluralFormInEitherByteOrderButNotTheHeader) {
  for (const bool big_endian : {false, true}) {
    EXPECT_THAT(ReadCatalogTranslations(CatalogBytes(kEntries, big_endian), "vi.mo"),
                ElementsAre("Lưu", "%d tệp", "%d tệp nữa", "Mở"))
        << big_endian;
  }
}

TEST(MessageCatalog, RefusesADamagedCatalogNamingIt) {
  const std::string good = CatalogBytes(kEntries, false);
  // Gives a copy of the good catalog with one word replaced, so each case is damaged in a single
  // place and `good` stays whole for the next.
  const auto with_word = [&good](std::size_t at, std::uint32_t word) {
    std::string bytes = good;
    std::string replaced;
    AppendWord(replaced, word, false);
    bytes.replace(at, 4, replaced);
    return bytes;
  };
  // Word 4 is the revision, 8 the count, 12 the offset of the originals' table, and 28 + 8 * 1 the
  // length of string 1. A count of 0x20000000 times 8 bytes is 2^32, which 32-bit arithmetic would
  // wrap to 0, so it tests that the size check does not overflow.
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      {good.substr(0, 27), "too short"},
      {"\xde\x12\x04\x96" + good.substr(4), "no .mo magic number"},
      {with_word(4, 2u << 16), "unknown revision"},
      {with_word(12, static_cast<std::uint32_t>(good.size()) - 8), "string table at"},
      {with_word(8, 0x20000000u), "runs past its end"},
      {with_word(28 + 8 * 1, 1000), "string 1 at"},
      {good.substr(0, good.size() - 3), "runs past its end"},
  };
  for (const auto& c : cases) {
    // AllOf has no using-declaration here; it is found through the namespace of its arguments.
    EXPECT_THAT([&c] { ReadCatalogTranslations(c.bytes, "vi/git.mo"); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr("vi/git.mo: "), HasSubstr(c.message))))
        << c.message;
  }
}

// A conversion leaves one blank beside those around it, hence the runs in the expected text:
// "100%% chắc" gets two. An access key's mark goes without a blank, and an underscore inside a
// word stays.
TEST(CatalogString, TakesOutConversionsAccessKeysAndMarkupButKeepsThePercentOfText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"%s: không có tệp", " : không có tệp"},
      {"%1$d và %2$s", "  và  "},
      {"[%-10s] %'d %lu %.*s %5.2f %zu %I64u", "[ ]            "},
      {"100%% chắc, 100% chắc", "100  chắc, 100% chắc"},
      {"_Tệp và _Sửa, biến_thể", "Tệp và Sửa, biến_thể"},
      {"&Mở <b>đậm</b> {0} ${HOME} &amp; $TMPDIR", "Mở  đậm         "},
      {"%F%P: lỗi", "  : lỗi"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanCatalogString(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vantole

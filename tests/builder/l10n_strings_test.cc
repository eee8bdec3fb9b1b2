// Tests of taking the running text out of a language pack's string files.
#include "builder/l10n_strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantole {
namespace {

using ::testing::ElementsAre;

// The strings with each run of blanks made one and none at the ends: where a placeholder or tag
// stood only a blank is promised.
std::vector<std::string> Extract(std::string_view text, L10nFormat format) {
  std::vector<std::string> out;
  for (const std::string& s : ExtractL10nStrings(text, format)) {
    std::string squeezed;
    for (const char c : s) {
      // Drops a blank that would open the string or follow another blank, so "Mở", two blanks and
      // "ngay" compare as "Mở ngay". Tabs and line breaks are kept, so a test would show one.
      if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
      squeezed += c;
    }
    // The loop leaves at most one blank at the end, so one pop_back is enough.
    if (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    out.push_back(squeezed);
  }
  return out;
}

// Each variant of a select expression is a string of its own, and a term such as -brand counts
// like a message. The strings come in file order, the attribute after its value.
TEST(L10nStrings, TakesFluentValuesAttributesAndVariantsButNoAccessKeys) {
  const std::string_view ftl =
      "# Comment\n"
      "menu-open = Mở tập tin\n"
      "    .accesskey = M\n"
      "    .tooltiptext = Mở { $name } ngay\n"
      "count =\n"
      "    { $n ->\n"
      "        [one] Một thẻ\n"
      "       *[other] { $n } thẻ\n"
      "    }\n"
      "-brand = Firefox\n";
  EXPECT_THAT(Extract(ftl, L10nFormat::kFluent),
              ElementsAre("Mở tập tin", "Mở ngay", "Một thẻ", "thẻ", "Firefox"));
}

TEST(L10nStrings, TakesPropertiesWithTheirEscapesAndContinuations) {
  const std::string_view properties =
      "# Comment\n"
      "! Other comment\n"
      "save=Lưu %S vào\\n%1$S\n"
      "save.accesskey=L\n"
      "long = Đã \\\n"
      "  gửi #1 thư\n"
      "escaped=\\u0110\\u00e3 xong\n";
  EXPECT_THAT(Extract(properties, L10nFormat::kProperties),
              ElementsAre("Lưu vào", "Đã gửi thư", "Đã xong"));
}

// Either quote may enclose a value, and &amp; is taken out like any entity reference, not turned
// into an ampersand.
TEST(L10nStrings, TakesDtdEntitiesWithoutMarkupOrEntityReferences) {
  const std::string_view dtd =
      "<!ENTITY open.label \"Mở &brandShortName; <b>ngay</b>\">\n"
      "<!ENTITY open.accesskey \"M\">\n"
      "<!ENTITY quote.label 'Sửa &amp; lưu'>\n";
  EXPECT_THAT(Extract(dtd, L10nFormat::kDtd), ElementsAre("Mở ngay", "Sửa lưu"));
}

TEST(L10nStrings, KnowsTheFormatsByTheFileNamesEnding) {
  // Left unset: it is read only after ASSERT_TRUE has shown that the call knew the ending.
  L10nFormat format;
  ASSERT_TRUE(L10nFormatOf("browser.ftl", format));
  EXPECT_EQ(format, L10nFormat::kFluent);
  ASSERT_TRUE(L10nFormatOf("a.properties", format));
  EXPECT_EQ(format, L10nFormat::kProperties);
  ASSERT_TRUE(L10nFormatOf("b.dtd", format));
  EXPECT_EQ(format, L10nFormat::kDtd);
  EXPECT_FALSE(L10nFormatOf("manifest.json", format));
}

}  // namespace
}  // namespace vantole

// Tests for writing the strong findings' suggestions into a document, and for their diff.
#include "check/fixes.h"

#include <gtest/gtest.h>

#include <vector>

#include "check/document_check.h"
#include "support/fixture_index.h"

namespace vantole {
namespace {

// Runs the check and the fixing together: the callback gathers the findings of the whole document
// first, then ApplyFixes writes them into the same text they were located in.
std::string Fixed(std::string_view document, DocumentFormat format = DocumentFormat::kText) {
  static const EvidenceIndex index = FixtureIndex({"mồ mả", "bản đồ", "dễ dàng"});
  std::vector<LocatedFinding> findings;
  CheckDocument(document, format, index, {},
                [&](const LocatedFinding& found) { findings.push_back(found); });
  return ApplyFixes(document, findings);
}

// The suggestion takes the letter case of the word it replaces, "MÃ" to "MẢ" and "Mã" to "Mả".
// Line ends and the byte order mark must come through unchanged.
TEST(ApplyFixes, WritesTheStrongSuggestionsInTheLettersCaseAndNothingElse) {
  const struct {
    std::string_view document, fixed;
  } cases[] = {
      {"thăm mồ mã, xem bãn đồ\r\n", "thăm mồ mả, xem bản đồ\r\n"},
      {"MỒ MÃ Mồ Mã", "MỒ MẢ Mồ Mả"},
      // The dictionary knows only the twin: a finding, but too weak to write.
      {"xem bãn", "xem bãn"},
      {"\xEF\xBB\xBFmồ mã\rmồ mã", "\xEF\xBB\xBFmồ mả\rmồ mả"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.document), c.fixed) << c.document;
  // The entity spelling stays as written, since its bytes are not those of the plain syllable.
  EXPECT_EQ(Fixed("<b>mồ</b> mã <i>m&atilde;</i>", DocumentFormat::kHtml),
            "<b>mồ</b> mả <i>m&atilde;</i>");
}

TEST(UnifiedDiff, ShowsEachChangedLineWithThreeLinesAroundIt) {
  const std::string before = "1\n2\n3\n4 mã\n5\n6\n7\n8\n9\n10\n11\n12\n13 mã";
  std::string after = before;
  // The 3 is the length of "mã" in bytes: one for "m", two for "ã".
  after.replace(after.find("mã"), 3, "mả");
  after.replace(after.rfind("mã"), 3, "mả");
  EXPECT_EQ(UnifiedDiff("a.txt", before, after),
            "--- a.txt\n+++ a.txt\n"
            "@@ -1,7 +1,7 @@\n 1\n 2\n 3\n-4 mã\n+4 mả\n 5\n 6\n 7\n"
            "@@ -10,4 +10,4 @@\n 10\n 11\n 12\n-13 mã\n\\ No newline at end of file\n"
            "+13 mả\n\\ No newline at end of file\n");
  // Equal texts give an empty diff, without even the file headers.
  EXPECT_EQ(UnifiedDiff("a.txt", before, before), "");
}

}  // namespace
}  // namespace vantole

// Tests for writing the strong findings' suggestions into a document, what is left and why, and
// for their diff.
#include "check/fixes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "check/document_check.h"
#include "support/fixture_index.h"
#include "text/display_literal.h"

namespace vantole {
namespace {

std::string Fixed(std::string_view document, DocumentFormat format = DocumentFormat::kText) {
  static const EvidenceIndex index = FixtureIndex({"mồ mả", "bản đồ", "dễ dàng", "giữ gìn"});
  std::vector<LocatedFinding> findings;
  CheckDocument(document, format, index, {},
                [&](const LocatedFinding& found) { findings.push_back(found); });
  return ApplyFixes(document, findings);
}

TEST(ApplyFixes, WritesTheStrongSuggestionsInTheLettersCaseAndNothingElse) {
  const struct {
    std::string_view document, fixed;
  } cases[] = {
      {"thăm mồ mã, xem bãn đồ\r\n", "thăm mồ mả, xem bản đồ\r\n"},
      {"MỒ MÃ Mồ Mã", "MỒ MẢ Mồ Mả"},
      // No one writes bãn, and the dictionary knows its twin: written; bẫn has no known spelling.
      {"xem bãn, bẫn", "xem bản, bẫn"},
      {"\xEF\xBB\xBFmồ mã\rmồ mã", "\xEF\xBB\xBFmồ mả\rmồ mả"},
      // Decomposed, or with the tone apart: written back so, and only the syllable changes.
      {"mô\u0300 ma\u0303, MÔ\u0300 MA\u0303", "mô\u0300 ma\u0309, MÔ\u0300 MA\u0309"},
      {"giu\u031B\u0309 gìn, giư\u0309 gìn", "giu\u031B\u0303 gìn, giư\u0303 gìn"},
      // The same letters with their marks out of order are no form a fix can write back.
      {"giu\u0309\u031B gìn", "giu\u0309\u031B gìn"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.document), c.fixed) << c.document;
  EXPECT_EQ(Fixed("<b>mồ</b> mã <i>m&atilde;</i>", DocumentFormat::kHtml),
            "<b>mồ</b> mả <i>m&atilde;</i>");
}

TEST(WhyNotApplied, AppliesOnlyASingleStrongFixOfPlainLetters) {
  LocatedFinding strong;
  strong.finding.written = Text("mã"_dc);
  strong.finding.suggestion = Text("mả"_dc);
  strong.finding.evidence = CompoundEvidence{};
  strong.written_form = MarkForm::kDecomposed;
  EXPECT_EQ(WhyNotApplied(strong), std::nullopt);
  const struct {
    std::function<void(LocatedFinding&)> change;
    NotApplied why;
  } cases[] = {
      {[](LocatedFinding& l) { l.finding.suggestion.clear(); }, NotApplied::kNoSuggestion},
      {[](LocatedFinding& l) { l.finding.other_suggestions = {Text("ma"_dc)}; },
       NotApplied::kSeveralSpellings},
      {[](LocatedFinding& l) { l.finding.evidence = FrequencyEvidence{}; },
       NotApplied::kWeakEvidence},
      {[](LocatedFinding& l) { l.finding.evidence = TonePlacementEvidence{}; }, NotApplied::kStyle},
      {[](LocatedFinding& l) { l.written_form.reset(); }, NotApplied::kNotPlain},
  };
  for (const auto& c : cases) {
    LocatedFinding located = strong;
    c.change(located);
    EXPECT_EQ(WhyNotApplied(located), c.why) << NotAppliedText(c.why);
  }
}

TEST(UnifiedDiff, ShowsEachChangedLineWithThreeLinesAroundIt) {
  const std::string before = "1\n2\n3\n4 mã\n5\n6\n7\n8\n9\n10\n11\n12\n13 mã";
  std::string after = before;
  after.replace(after.find("mã"), 3, "mả");
  after.replace(after.rfind("mã"), 3, "mả");
  EXPECT_EQ(UnifiedDiff("a.txt", before, after),
            "--- a.txt\t\n+++ a.txt\t\n"
            "@@ -1,7 +1,7 @@\n 1\n 2\n 3\n-4 mã\n+4 mả\n 5\n 6\n 7\n"
            "@@ -10,4 +10,4 @@\n 10\n 11\n 12\n-13 mã\n\\ No newline at end of file\n"
            "+13 mả\n\\ No newline at end of file\n");
  EXPECT_EQ(UnifiedDiff("a.txt", before, before), "");
}

}  // namespace
}  // namespace vantole

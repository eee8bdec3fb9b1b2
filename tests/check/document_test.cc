// Tests for reading documents: what of the markup is checked, and where findings land.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "check/document/document_format.h"
#include "check/document_check.h"
#include "check_lines.h"
#include "support/fixture_index.h"

namespace vantole {
namespace {

using ::testing::ElementsAreArray;

// Every test here shares this one index, built on the first call and kept until the program ends,
// so the reference it returns stays valid for all of them.
const EvidenceIndex& Index() {
  // With "mã số" listed, "mã" is a known syllable of its own, so a finding on it has to come from
  // the "mồ" before it, which pairs with "mả" alone. "bản đồ" does the same for the one TeX case
  // about "bãn".
  static const EvidenceIndex index = FixtureIndex({"mồ mả", "bản đồ", "mã số", "sữa chua"});
  return index;
}

// An empty list of findings is an expectation too: nothing at all may be reported for that
// document.
struct Case {
  DocumentFormat format;
  std::string_view document;
  std::vector<std::string> findings;
};

constexpr DocumentFormat kText = DocumentFormat::kText;
constexpr DocumentFormat kMarkdown = DocumentFormat::kMarkdown;
constexpr DocumentFormat kHtml = DocumentFormat::kHtml;
constexpr DocumentFormat kTex = DocumentFormat::kTex;

// Kept as a std::string so that a literal such as "t:1:4: " can be joined to it with +; only the
// place differs from case to case.
const std::string kMa = "mã -> mả (mồ mả)";

// Columns are those of the raw document, not of the decoded text. In "mồ m&atilde; |
// &#x6d;&#x1ed3; mã" the first finding is at 4, where the "m" stands; the second is at 31, since
// the two references before it count with their full 6 and 8 characters. Cases with split words
// show which markup parts a phrase: "mã" is found after "mồ" across inline tags, but not across a
// paragraph's end.
TEST(ReadDocument, ChecksTheTextAndNeverTheMarkupAndKeepsTheDocumentsPlaces) {
  const Case cases[] = {
      // Plain text: a byte order mark takes no column, a CR alone ends a line.
      {kText, "\xEF\xBB\xBFmồ mã", {"t:1:4: " + kMa}},
      {kText, "x\rmồ mã\r\rmồ\r\nmã", {"t:2:4: " + kMa, "t:5:1: " + kMa}},
      {kText, "`mồ mã`", {"t:1:5: " + kMa}},
      // Markdown.
      {kMarkdown, "\xEF\xBB\xBF# mồ mã", {"t:1:6: " + kMa}},
      {kMarkdown, "mồ mã `mồ mã` mồ", {"t:1:4: " + kMa}},
      {kMarkdown, "```\nmồ mã\n```\n\n    mồ mã\n\n~~~\nmồ mã", {}},
      {kMarkdown, "[mồ mã](http://mồ.vn/mồ-mã \"mồ mã\") ![mồ](mã.png)", {"t:1:5: " + kMa}},
      {kMarkdown, "**mồ** _mã_", {"t:1:9: " + kMa}},
      {kMarkdown, "mồ\nmã", {"t:2:1: " + kMa}},
      {kMarkdown, "mồ\n\nmã", {}},
      {kMarkdown, "<div>\nmồ mã\n</div>\n\nx <!-- mồ mã --> <b>mồ</b> mã", {"t:5:28: " + kMa}},
      {kMarkdown, "mồ m&atilde; | &#x6d;&#x1ed3; mã", {"t:1:4: " + kMa, "t:1:31: " + kMa}},
      {kMarkdown, "| a | b |\n|---|---|\n| mồ mã | x |", {"t:3:6: " + kMa}},
      // HTML.
      {kHtml, "<p>mồ mã</p>", {"t:1:7: " + kMa}},
      {kHtml, "<b>mồ</b> <EM>mã</EM>", {"t:1:15: " + kMa}},
      {kHtml, "<p>mồ</p><p>mã</p>", {}},
      {kHtml,
       "<p title=\"mồ mã\" data-x='>mồ mã'>x</p><!-- mồ mã --><script>mồ mã</script>"
       "<STYLE>mồ mã</STYLE><pre class=x>mồ mã</pre><code>mồ mã</code><?x mồ mã?>",
       {}},
      {kHtml,
       "m&#7891; m&atilde; m&ocirc;&#x300; mã &bogus; mồ&nbsp;mã",
       {"t:1:10: " + kMa, "t:1:36: " + kMa, "t:1:55: " + kMa}},
      // Any name of HTML5's list, and references without their ';' as HTML5 reads them.
      {kHtml,
       "x&trade; mồ mã; mồ m&atilde mồ m&#227 m&#x1ED3; mã",
       {"t:1:13: " + kMa, "t:1:20: " + kMa, "t:1:32: " + kMa, "t:1:49: " + kMa}},
      // Broken HTML: read as far as it goes.
      {kHtml, "mồ mã <", {"t:1:4: " + kMa}},
      {kHtml, "mồ mã <b mồ mã", {"t:1:4: " + kMa}},
      {kHtml, "<script>mồ mã", {}},
      {kHtml, "<!-- mồ mã", {}},
      // TeX.
      {kTex, "\\textbf{mồ mã}", {"t:1:12: " + kMa}},
      {kTex, "\\emph{mồ} mã", {"t:1:11: " + kMa}},
      {kTex,
       "mồ m\\~a, mồ m\\~{a}, m\\^{\\`o} mã, b\\~an đồ",
       {"t:1:4: " + kMa, "t:1:13: " + kMa, "t:1:34: bãn -> bản (bản đồ)"}},
      {kTex,
       "% mồ mã\n$mồ mã$ $$mồ mã$$ \\(mồ mã\\) \\[mồ mã\\] \\verb|mồ mã| \\label{mồ mã}\n"
       "\\begin{verbatim}mồ mã\\end{verbatim} \\begin{equation}mồ mã\\end{equation}\n"
       "\\item[mồ mã] \\cite{mồ mã} mồ \\section{mã}",
       {}},
      {kTex, "mồ~mã 100\\% mồ\\\\mã", {"t:1:4: " + kMa, "t:1:17: " + kMa}},
      {kTex,
       "\\verb*+mồ mã+ \\verb!mồ mã! \\lstinline|mồ mã| \\lstinline[language=C]{mồ {mã}} "
       "\\ensuremath{mồ mã} \\lstinline[x]!mồ mã! mồ mã",
       {"t:1:121: " + kMa}},
      // Broken TeX.
      {kTex, "\\textbf{mồ mã", {"t:1:12: " + kMa}},
      {kTex, "mồ mã $mồ mã", {"t:1:4: " + kMa}},
      {kTex, "mồ mã \\", {"t:1:4: " + kMa}},
      {kTex, "mồ mã \\~{\\~{\\~{\\~{\\~{\\~{a}}}}}} \\~{a", {"t:1:4: " + kMa}},
  };
  for (const Case& c : cases) {
    // The matcher compares number and order as well as text, so a finding that leaks out of code,
    // a comment or an attribute fails the case just as a missing one does.
    EXPECT_THAT(CheckLines(c.document, Index(), {}, c.format), ElementsAreArray(c.findings))
        << c.document;
  }
}

// A finding carries the form its letters are written in only if the syllable stands unbroken in
// the document. A reference, a TeX accent command or a tag inside "mã" leaves the form unset,
// while a tag around the syllable or its neighbour does not matter.
TEST(ReadDocument, OnlyPlainLettersOfTheSyllableCanBeReplaced) {
  const std::optional<MarkForm> none;
  const struct {
    DocumentFormat format;
    std::string_view document;
    std::optional<MarkForm> form;
  } cases[] = {
      {kText, "mồ mã", MarkForm::kComposed},
      {kHtml, "<i>mồ</i> mã", MarkForm::kComposed},
      {kHtml, "mồ m&atilde;", none},
      {kHtml, "mồ m<b></b>ã", none},
      {kTex, "mồ m\\~a", none},
      {kMarkdown, "mồ m&atilde;", none},
      {kText, "mo\u0302\u0300 ma\u0303", MarkForm::kDecomposed},
      {kHtml, "mồ <b>ma\u0303</b>", MarkForm::kDecomposed},
  };
  for (const auto& c : cases) {
    std::vector<std::optional<MarkForm>> forms;
    // Findings arrive one by one through the callback, which keeps just the form of each.
    CheckDocument(c.document, c.format, Index(), {},
                  [&](const LocatedFinding& found) { forms.push_back(found.written_form); });
    // The list must hold exactly one element, so a case that expects no form still needs its
    // finding: an empty list does not match a list holding nullopt.
    EXPECT_THAT(forms, ElementsAreArray({c.form})) << c.document;
  }
}

// Only what follows the last dot of the file's own name counts: "h.md.txt" is text, and the dot in
// "dir.md/file" belongs to a directory. A bare "md" has no extension and falls back to text.
TEST(FormatOfPath, GoesByTheExtensionCaseAside) {
  const struct {
    std::string_view path;
    DocumentFormat format;
  } cases[] = {
      {"a.md", kMarkdown},    {"b.MARKDOWN", kMarkdown}, {"c.html", kHtml}, {"d.Htm", kHtml},
      {"e.xhtml", kHtml},     {"f.tex", kTex},           {"g.txt", kText},  {"md", kText},
      {"dir.md/file", kText}, {"h.md.txt", kText},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
}

// Here a path with no extension or a foreign one gives nullopt instead of falling back to text, so
// a caller can tell a ".txt" file from one it knows nothing about.
TEST(KnownFormatOfPath, KnowsTheDocumentsAndPlainTextAndNothingElse) {
  const struct {
    std::string_view path;
    std::optional<DocumentFormat> format;
  } cases[] = {
      {"a.md", kMarkdown},     {"b.HTM", kHtml},           {"c.tex", kTex},
      {"d.txt", kText},        {"e.Text", kText},          {"README", std::nullopt},
      {"f.png", std::nullopt}, {"g.txt.gz", std::nullopt}, {"dir.txt/file", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(KnownFormatOfPath(c.path), c.format) << c.path;
}

}  // namespace
}  // namespace vantole

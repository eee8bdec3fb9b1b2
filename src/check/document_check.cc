/*
 * Runs the checker over the text read out of a document, then maps each finding's offsets back to
 * the document's own bytes, lines and columns before reporting it.
 */
#include "check/document_check.h"

#include <algorithm>

#include "check/checker.h"
#include "check/document/source_lines.h"
#include "text/unicode.h"

namespace vantole {

void CheckDocument(std::string_view document, DocumentFormat format, const EvidenceIndex& index,
                   const OwnWords& own_words,
                   const std::function<void(const LocatedFinding&)>& report,
                   std::optional<TonePlacement> placement) {
  const CheckableText checkable = ReadDocument(document, format);
  const SourceLines lines = IndexLines(document);
  CheckText(
      CheckedText(checkable), index, own_words,
      [&](const Finding& finding) {
        const std::size_t begin = OriginalBegin(checkable, finding.offset);
        // The end is held at or after the begin: the length below is unsigned and would wrap to a
        // huge number.
        const std::size_t end = std::max(begin, OriginalEnd(checkable, finding.end_offset));
        // Comparing the bytes as well keeps a fix from overwriting markup inside the syllable.
        const bool replaceable = IsCopied(checkable, finding.offset, finding.end_offset) &&
                                 document.substr(begin, end - begin) == ToUtf8(finding.written);
        report({finding, Locate(lines, begin), Locate(lines, end), replaceable});
      },
      placement);
}

}  // namespace vantole

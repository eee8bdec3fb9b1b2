/*
 * Runs the document checker on a text and gathers its findings, in the order they are reported, as
 * printed lines with columns counted in characters.
 */
#include "check_lines.h"

#include "check/document_check.h"
#include "report/text_printer.h"

namespace vantole {

std::vector<std::string> CheckLines(std::string_view text, const EvidenceIndex& index,
                                    const OwnWords& own_words, DocumentFormat format,
                                    std::optional<TonePlacement> placement) {
  std::vector<std::string> lines;
  CheckDocument(
      text, format, index, own_words,
      [&](const LocatedFinding& found) {
        std::string line = FormatFinding("t", found, ColumnUnit::kChars);
        // Takes off the line end, so expected lines can be written without it.
        line.pop_back();
        lines.push_back(line);
      },
      placement);
  return lines;
}

}  // namespace vantole

#include "check_lines.h"

namespace vantole {

std::vector<std::string> CheckLines(std::string_view text, const EvidenceIndex& index,
                                    const OwnWords& own_words) {
  std::vector<std::string> lines;
  CheckText(text, index, own_words, [&](const Finding& finding) {
    std::string line = FormatFinding("t", finding);
    line.pop_back();
    lines.push_back(line);
  });
  return lines;
}

}  // namespace vantole

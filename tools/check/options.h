// The command line of vantole-check.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "check/document/document_format.h"
#include "check/finding.h"

namespace vantole {

// What the run does with its findings.
enum class CheckMode { kReport, kDiff, kFix, kServer };

struct CheckOptions {
  std::string data = "vantole.dat";
  std::optional<std::string> words;
  bool json = false;
  bool help = false;
  DocumentFormat format = DocumentFormat::kAuto;
  ColumnUnit columns = ColumnUnit::kChars;
  CheckMode mode = CheckMode::kReport;
  std::vector<std::string> files;  // none: standard input; "-" is standard input too
};

inline constexpr char kCheckUsage[] =
    "usage: vantole-check [--data FILE] [--words FILE] [--format text|markdown|html|tex|auto]\n"
    "                     [--json] [--columns chars|bytes] [--diff | --fix] [FILE...]\n"
    "       vantole-check --lsp [--data FILE] [--words FILE]\n"
    "Reports the syllables whose hoi or nga mark looks wrong. --format auto (the default) goes\n"
    "by the file's extension: .md .markdown, .html .htm .xhtml, .tex; anything else is text.\n"
    "--diff prints the changes that the strong findings (a word of the dictionary around the\n"
    "syllable) suggest as a unified diff; --fix writes them into the files (standard input:\n"
    "to standard output); the other findings are listed. --lsp serves editors over the\n"
    "Language Server Protocol on standard input and output. Besides --words, the user's own\n"
    "words are read from $XDG_CONFIG_HOME/vantole/words (~/.config/vantole/words) when it "
    "exists.\n";

// The options of `arguments` (without the program name), or the message of a usage error.
std::variant<CheckOptions, std::string> ParseCheckOptions(std::span<const char* const> arguments);

}  // namespace vantole

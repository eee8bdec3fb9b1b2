// The command line of vantole-check.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "check/document/document_format.h"
#include "report/text_printer.h"
#include "text/tone_placement.h"

namespace vantole {

// When the findings' lines are colored.
enum class ColorWhen { kAuto, kAlways, kNever };

// What the run does with its findings.
enum class CheckMode { kReport, kDiff, kFix, kServer };

struct CheckOptions {
  std::optional<std::string> data;  // nullopt: the one that the search finds
  std::optional<std::string> words;
  bool json = false;
  DocumentFormat format = DocumentFormat::kAuto;
  ColumnUnit columns = ColumnUnit::kChars;
  ColorWhen color = ColorWhen::kAuto;
  CheckMode mode = CheckMode::kReport;
  std::optional<TonePlacement> tone_placement;  // report the other placement as a finding
  std::size_t jobs = 0;                         // threads that check; 0: DefaultThreads
  std::vector<std::string> files;               // none: standard input; "-" is standard input too
};

// Declares the options on `app`, to be read into `options`.
void AddCheckOptions(CLI::App& app, CheckOptions& options);

// Whether the lines of findings are colored: for kAuto, as grep decides, when standard output is
// a terminal whose TERM is not "dumb", and NO_COLOR is not set to a value.
bool IsColored(ColorWhen when);

}  // namespace vantole

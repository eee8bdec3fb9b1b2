// vantole-check: reports the hỏi/ngã marks of a text that its dictionary says are likely wrong.
#include <malloc.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "check/check_data.h"
#include "check/document_check.h"
#include "check/fixed_file.h"
#include "check/fixes.h"
#include "check/input.h"
#include "check/stream_check.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "file_settings.h"
#include "folder_files.h"
#include "options.h"
#include "report/json_printer.h"
#include "report/printing_sink.h"
#include "report/text_printer.h"
#include "scan/utf8_validation.h"
#include "serve.h"
#include "user_words.h"

namespace vantole {
namespace {

constexpr char kProgram[] = "vantole-check";

// The qualified call picks the two-argument Complain of the enclosing namespace, not this one.
void Complain(const std::string& line) {
  vantole::Complain(kProgram, line);
}

void Write(std::FILE* to, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), to);
}

// The input's bytes when they can be read and are UTF-8 text; otherwise says why and gives
// nullopt.
std::optional<std::string> ReadText(const std::string& path) {
  WholeInput input = ReadWholeInput(path);
  if (!input.bytes) {
    Complain(InputName(path) + ": cannot read: " + input.error);
    return std::nullopt;
  }
  // Checked before anything looks at the text, so the callers of ReadText get whole, valid UTF-8
  // or nothing.
  if (const std::optional<std::string> why = WhyNotText(*input.bytes)) {
    Complain(InputName(path) + ": " + *why);
    return std::nullopt;
  }
  return std::move(input.bytes);
}

// The words of --words and of the user's default list when it exists; nullopt after saying why
// one cannot be read.
std::optional<OwnWords> ReadOwnWords(const CheckOptions& options) {
  OwnWords words;
  std::vector<std::string> lists;
  struct stat status {};
  const std::optional<std::string> default_list = DefaultWordsPath();
  // Only a default list that is surely absent is passed over. When stat fails for another reason,
  // such as EACCES, the path still goes on the lists, so that ReadText tells of the trouble
  // instead of the user's words being dropped in silence.
  if (default_list && (::stat(default_list->c_str(), &status) == 0 || errno != ENOENT)) {
    lists.push_back(*default_list);
  }
  // A list named by the user gets no such test: when it is missing, ReadText complains and the run
  // ends.
  if (options.words) lists.push_back(*options.words);
  for (const std::string& path : lists) {
    const std::optional<std::string> list = ReadText(path);
    if (!list) return std::nullopt;
    words.merge(ParseOwnWords(*list));
  }
  return words;
}

// The one printer of the run's findings, on every path.
std::unique_ptr<const Printer> PrinterFor(const CheckOptions& options) {
  if (options.json) return std::make_unique<JsonPrinter>();
  return std::make_unique<TextPrinter>(options.columns, IsColored(options.color));
}

class FileChecker {
 public:
  FileChecker(const CheckOptions& options, const Printer& printer, const EvidenceIndex& index,
              const Settings& command_line)
      : options_(options),
        printer_(printer),
        index_(index),
        settings_(command_line),
        streams_(index) {}

  // Checks one file, or the files under a folder; without memory for one, says so and leaves the
  // next files to be checked.
  void Check(const std::string& path) {
    if (path != "-" && IsFolder(path)) {
      CheckFolder(path);
    } else {
      CheckOne(path);
    }
  }

  // Trouble outranks findings: with one unreadable file and ten findings in the others the status
  // is kTrouble.
  int ExitCode() const {
    return trouble_ ? exit_status::kTrouble : found_ ? exit_status::kNotClean : exit_status::kDone;
  }

 private:
  // A file, or standard input; without memory for it, says so and leaves the next to be checked.
  void CheckOne(const std::string& path) {
    try {
      CheckFile(path);
    } catch (const std::bad_alloc&) {
      Complain(InputName(path) + ": out of memory");
      trouble_ = true;
    }
  }

  // The walk tells a file from a folder already.
  void CheckFolder(const std::string& path) {
    VisitFolder(path, {[this](const std::string& file) { CheckOne(file); },
                       [this](const std::string& folder, const std::string& error) {
                         Complain(InputName(folder) + ": cannot read: " + error);
                         trouble_ = true;
                       }});
  }

  void CheckFile(const std::string& path) {
    std::string project_error;
    const EffectiveSettings* settings = settings_.For(path, project_error);
    if (!settings) {
      Complain(project_error);
      trouble_ = true;
      return;
    }
    const DocumentFormat format = options_.format != DocumentFormat::kAuto ? options_.format
                                  : path == "-"                            ? DocumentFormat::kText
                                                                           : FormatOfPath(path);
    if (format == DocumentFormat::kText && options_.mode == CheckMode::kReport) {
      Stream(path, *settings);
      return;
    }
    // A document's reader and the changes need all of it at once.
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
      trouble_ = true;
      return;
    }
    const std::string name = InputName(path);
    std::vector<LocatedFinding> findings;
    CheckDocument(
        *text, format, index_, settings->own_words(),
        [&](const LocatedFinding& located) { findings.push_back(located); },
        settings->tone_placement());
    found_ = found_ || !findings.empty();
    if (options_.mode == CheckMode::kReport) {
      List(stdout, name, findings, false);
      return;
    }
    const std::string fixed = ApplyFixes(*text, findings);
    if (options_.mode == CheckMode::kDiff) {
      Write(stdout, UnifiedDiff(name, *text, fixed));
      List(stderr, name, findings, true);
    } else if (path == "-") {
      Write(stdout, fixed);
      List(stderr, name, findings, true);
    } else {
      if (fixed != *text) {
        if (const std::string error = ReplaceFile(path, *text, fixed); !error.empty()) {
          Complain(name + ": " + error + "; not fixed");
          trouble_ = true;
          List(stdout, name, findings, false);
          return;
        }
      }
      List(stdout, name, findings, true);
    }
  }

  // Reads and reports as it goes, in memory that does not grow with the text.
  void Stream(const std::string& path, const EffectiveSettings& settings) {
    const std::string name = InputName(path);
    const InputFile input(path);
    if (input.descriptor() < 0) {
      Complain(name + ": cannot read: " + input.error());
      trouble_ = true;
      return;
    }
    StreamSettings stream;
    stream.threads = options_.jobs > 0 ? options_.jobs : DefaultThreads(input.descriptor());
    stream.placement = settings.tone_placement();
    PrintingSink sink(printer_, name, stdout);
    const StreamOutcome outcome =
        streams_.Check(input.descriptor(), stream, settings.own_words(), sink);
    found_ = found_ || outcome.found;
    if (!outcome.error.empty()) {
      Complain(name + ": " + outcome.error);
      trouble_ = true;
    }
  }

  // Prints the findings; after a fix only those it did not apply, each saying why.
  void List(std::FILE* to, std::string_view name, const std::vector<LocatedFinding>& findings,
            bool after_fix) const {
    PrintingSink sink(printer_, name, to);
    std::string printed;
    for (const LocatedFinding& located : findings) {
      if (!after_fix) {
        printer_.Print(printed, name, located);
      } else if (const std::optional<NotApplied> why = WhyNotApplied(located)) {
        printer_.PrintNotApplied(printed, name, located, *why);
      }
    }
    sink.Write(printed);
  }

  const CheckOptions& options_;
  const Printer& printer_;
  const EvidenceIndex& index_;
  FileSettingsFinder settings_;
  StreamChecker streams_;  // one for the run's files, which share its checkers and buffers
  bool found_ = false;
  bool trouble_ = false;
};

int Check(const CheckOptions& options) {
  const std::optional<std::string> data_file = FindDataFile(kProgram, options.data);
  if (!data_file) return exit_status::kTrouble;
  const CheckData data = LoadCheckData(*data_file);
  if (!data.index) {
    Complain(*data_file + ": " + data.error);
    return exit_status::kTrouble;
  }
  std::optional<OwnWords> own_words = ReadOwnWords(options);
  if (!own_words) return exit_status::kTrouble;
  Settings command_line{std::move(*own_words), options.tone_placement};
  if (options.mode == CheckMode::kServer) {
    return Serve(kProgram, *data.index, {std::move(command_line), DefaultWordsPath()});
  }
  const std::unique_ptr<const Printer> printer = PrinterFor(options);
  FileChecker checker(options, *printer, *data.index, command_line);
  const std::vector<std::string> files =
      options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  for (const std::string& path : files) checker.Check(path);
  return checker.ExitCode();
}

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram,
      "Reports each syllable of a UTF-8 text or document whose hỏi or ngã mark looks wrong, one "
      "line a finding: FILE:LINE:COLUMN: written -> suggested (evidence). --diff and --fix apply "
      "only the strong findings (a word of the dictionary around the syllable); the others are "
      "listed.",
      DataFileSearchNote() +
          "Exit status: 0 nothing found, 1 at least one finding, 2 bad usage, a data file that "
          "cannot be read or is damaged, an input that cannot be read or is not UTF-8, a file "
          "that cannot be fixed (the other files are still checked), or a failed write.");
  CheckOptions options;
  AddCheckOptions(command_line.app(), options);
  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;
  return Check(options);
}

}  // namespace
}  // namespace vantole

int main(int argc, char** argv) {
  // The checking threads allocate little and briefly; a heap of their own each would keep what
  // each once held, and the peak would grow with the number of threads that find work.
  mallopt(M_ARENA_MAX, 1);
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}

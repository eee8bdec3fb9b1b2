// vantole-check: reports the hỏi/ngã marks of a text that its dictionary says are likely wrong.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "check/document_check.h"
#include "check/fixes.h"
#include "check/utf8_validation.h"
#include "check_data.h"
#include "fixed_file.h"
#include "input.h"
#include "options.h"
#include "serve.h"
#include "user_words.h"

namespace vantole {
namespace {

constexpr int kNothingFound = 0;
constexpr int kFound = 1;
constexpr int kTrouble = 2;

void Complain(const std::string& line) {
  std::fputs(("vantole-check: " + line + "\n").c_str(), stderr);
}

void Write(std::FILE* to, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), to);
}

// The input's bytes when they can be read and are UTF-8; otherwise says why and gives nullopt.
std::optional<std::string> ReadText(const std::string& path) {
  WholeInput input = ReadWholeInput(path);
  if (!input.bytes) {
    Complain(InputName(path) + ": cannot read: " + input.error);
    return std::nullopt;
  }
  if (const std::optional<std::size_t> offset = FindInvalidUtf8(*input.bytes)) {
    Complain(InputName(path) + ": not valid UTF-8 at byte offset " + std::to_string(*offset));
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
  if (default_list && (::stat(default_list->c_str(), &status) == 0 || errno != ENOENT)) {
    lists.push_back(*default_list);
  }
  if (options.words) lists.push_back(*options.words);
  for (const std::string& path : lists) {
    const std::optional<std::string> list = ReadText(path);
    if (!list) return std::nullopt;
    words.merge(ParseOwnWords(*list));
  }
  return words;
}

class FileChecker {
 public:
  FileChecker(const CheckOptions& options, const EvidenceIndex& index, const OwnWords& own_words)
      : options_(options), index_(index), own_words_(own_words) {}

  void Check(const std::string& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
      trouble_ = true;
      return;
    }
    const std::string name = InputName(path);
    const DocumentFormat format = options_.format != DocumentFormat::kAuto ? options_.format
                                  : path == "-"                            ? DocumentFormat::kText
                                                                           : FormatOfPath(path);
    std::vector<LocatedFinding> findings;
    CheckDocument(*text, format, index_, own_words_,
                  [&](const LocatedFinding& located) { findings.push_back(located); });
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
          Complain(name + ": not fixed: " + error);
          trouble_ = true;
          List(stdout, name, findings, false);
          return;
        }
      }
      List(stdout, name, findings, true);
    }
  }

  int ExitCode() const { return trouble_ ? kTrouble : found_ ? kFound : kNothingFound; }

 private:
  // Prints the findings, without the applied ones when `unapplied_only`.
  void List(std::FILE* to, std::string_view name, const std::vector<LocatedFinding>& findings,
            bool unapplied_only) const {
    for (const LocatedFinding& located : findings) {
      if (unapplied_only && IsApplied(located)) continue;
      Write(to, options_.json ? FormatFindingJson(name, located)
                              : FormatFinding(name, located, options_.columns));
    }
  }

  const CheckOptions& options_;
  const EvidenceIndex& index_;
  const OwnWords& own_words_;
  bool found_ = false;
  bool trouble_ = false;
};

int Run(const CheckOptions& options) {
  const CheckData data = LoadCheckData(options.data);
  if (!data.index) {
    Complain(options.data + ": " + data.error);
    return kTrouble;
  }
  const std::optional<OwnWords> own_words = ReadOwnWords(options);
  if (!own_words) return kTrouble;
  if (options.mode == CheckMode::kServer) return Serve(*data.index, *own_words);
  FileChecker checker(options, *data.index, *own_words);
  const std::vector<std::string> files =
      options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  for (const std::string& path : files) checker.Check(path);
  // A write that failed earlier leaves only the error flag: the last flush may well succeed.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Complain("cannot write the report");
    return kTrouble;
  }
  return checker.ExitCode();
}

}  // namespace
}  // namespace vantole

int main(int argc, char** argv) {
  using namespace vantole;
  const auto parsed = ParseCheckOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
  if (const std::string* error = std::get_if<std::string>(&parsed)) {
    Complain(*error);
    std::fputs(kCheckUsage, stderr);
    return kTrouble;
  }
  const CheckOptions& options = std::get<CheckOptions>(parsed);
  if (options.help) {
    std::fputs(kCheckUsage, stdout);
    return kNothingFound;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    Complain(error.what());
    return kTrouble;
  }
}

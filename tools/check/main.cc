// vantole-check: reports the hỏi/ngã marks of a text that its dictionary says are likely wrong.
#include <cstdio>
#include <string>

#include "check/checker.h"
#include "check/utf8_validation.h"
#include "check_data.h"
#include "cli/command_line.h"
#include "cli/data_file_option.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "input.h"
#include "options.h"

namespace vantole {
namespace {

constexpr char kProgram[] = "vantole-check";

// The input's bytes when they can be read and are UTF-8; otherwise says why and gives nullopt.
std::optional<std::string> ReadText(const std::string& path) {
  WholeInput input = ReadWholeInput(path);
  if (!input.bytes) {
    Complain(kProgram, InputName(path) + ": cannot read: " + input.error);
    return std::nullopt;
  }
  if (const std::optional<std::size_t> offset = FindInvalidUtf8(*input.bytes)) {
    Complain(kProgram,
             InputName(path) + ": not valid UTF-8 at byte offset " + std::to_string(*offset));
    return std::nullopt;
  }
  return std::move(input.bytes);
}

int Check(const CheckOptions& options) {
  const std::optional<std::string> data_file = FindDataFile(kProgram, options.data);
  if (!data_file) return exit_status::kTrouble;
  const CheckData data = LoadCheckData(*data_file);
  if (!data.index) {
    Complain(kProgram, *data_file + ": " + data.error);
    return exit_status::kTrouble;
  }
  OwnWords own_words;
  if (options.words) {
    const std::optional<std::string> list = ReadText(*options.words);
    if (!list) return exit_status::kTrouble;
    own_words = ParseOwnWords(*list);
  }
  bool found = false;
  bool trouble = false;
  const std::vector<std::string> files =
      options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  for (const std::string& path : files) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
      trouble = true;
      continue;
    }
    const std::string name = InputName(path);
    CheckText(*text, *data.index, own_words, [&](const Finding& finding) {
      found = true;
      const std::string line =
          options.json ? FormatFindingJson(name, finding) : FormatFinding(name, finding);
      std::fwrite(line.data(), 1, line.size(), stdout);
    });
  }
  return trouble ? exit_status::kTrouble : found ? exit_status::kNotClean : exit_status::kDone;
}

int Run(int argc, char** argv) {
  CommandLine command_line(
      kProgram,
      "Reports each syllable of a UTF-8 text whose hỏi or ngã mark looks wrong, one line a\n"
      "finding: FILE:LINE:COLUMN: written -> suggested (evidence).",
      DataFileSearchNote() +
          "Exit status: 0 nothing found, 1 at least one finding, 2 bad usage, a data file that\n"
          "cannot be read or is damaged, an input that cannot be read or is not UTF-8 (the other\n"
          "files are still checked), or a failed write.\n");
  CheckOptions options;
  AddCheckOptions(command_line.app(), options);
  if (const std::optional<int> status = command_line.Parse(argc, argv)) return *status;
  return Check(options);
}

}  // namespace
}  // namespace vantole

int main(int argc, char** argv) {
  return vantole::RunMain(vantole::kProgram, [&] { return vantole::Run(argc, argv); });
}

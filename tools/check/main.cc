// vantole-check: reports the hỏi/ngã marks of a text that its dictionary says are likely wrong.
#include <cstdio>
#include <exception>
#include <string>

#include "check/checker.h"
#include "check/utf8_validation.h"
#include "check_data.h"
#include "input.h"
#include "options.h"

namespace vantole {
namespace {

constexpr int kNothingFound = 0;
constexpr int kFound = 1;
constexpr int kTrouble = 2;

void Complain(const std::string& line) {
  std::fputs(("vantole-check: " + line + "\n").c_str(), stderr);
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

int Run(const CheckOptions& options) {
  const CheckData data = LoadCheckData(options.data);
  if (!data.index) {
    Complain(options.data + ": " + data.error);
    return kTrouble;
  }
  OwnWords own_words;
  if (options.words) {
    const std::optional<std::string> list = ReadText(*options.words);
    if (!list) return kTrouble;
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
    CheckText(
        *text, *data.index, own_words,
        [&](const Finding& finding) {
          found = true;
          const std::string line =
              options.json ? FormatFindingJson(name, finding) : FormatFinding(name, finding);
          std::fwrite(line.data(), 1, line.size(), stdout);
        },
        options.tone_placement);
  }
  // A write that failed earlier leaves only the error flag: the last flush may well succeed.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Complain("cannot write the report");
    return kTrouble;
  }
  return trouble ? kTrouble : found ? kFound : kNothingFound;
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

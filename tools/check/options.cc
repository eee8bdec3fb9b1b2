#include "options.h"

#include <algorithm>
#include <string_view>

namespace vantole {

std::variant<CheckOptions, std::string> ParseCheckOptions(std::span<const char* const> arguments) {
  CheckOptions options;
  bool only_files = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (only_files || argument == "-" || !argument.starts_with('-')) {
      options.files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      only_files = true;
    } else if (argument == "--json") {
      options.json = true;
    } else if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--data" || argument == "--words") {
      if (i + 1 == arguments.size()) return std::string(argument) + " needs a file name";
      (argument == "--data" ? options.data : options.words.emplace()) = arguments[++i];
    } else if (argument.starts_with("--data=")) {
      options.data = argument.substr(7);
    } else if (argument.starts_with("--words=")) {
      options.words = std::string(argument.substr(8));
    } else if (argument == "--tone-placement" || argument.starts_with("--tone-placement=")) {
      std::string_view rule = argument.substr(std::min(argument.size(), std::size_t{17}));
      if (argument.size() == 16) {
        if (i + 1 == arguments.size()) return std::string("--tone-placement needs old or new");
        rule = arguments[++i];
      }
      if (rule != "old" && rule != "new")
        return "--tone-placement takes old or new, not " + std::string(rule);
      options.tone_placement = rule == "old" ? TonePlacement::kOld : TonePlacement::kNew;
    } else {
      return "unknown option " + std::string(argument);
    }
  }
  return options;
}

}  // namespace vantole

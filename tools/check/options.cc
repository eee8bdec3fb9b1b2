#include "options.h"

#include <string_view>

namespace vantole {

namespace {

// Sets what the option's value names, or gives the message of a usage error.
using ValueSetter = std::optional<std::string> (*)(CheckOptions&, std::string_view);

std::optional<std::string> SetFormat(CheckOptions& options, std::string_view value) {
  const std::optional<DocumentFormat> format = ParseDocumentFormat(value);
  if (!format) return "--format takes text, markdown, html, tex or auto, not " + std::string(value);
  options.format = *format;
  return std::nullopt;
}

std::optional<std::string> SetColumns(CheckOptions& options, std::string_view value) {
  if (value != "chars" && value != "bytes") {
    return "--columns takes chars or bytes, not " + std::string(value);
  }
  options.columns = value == "bytes" ? ColumnUnit::kBytes : ColumnUnit::kChars;
  return std::nullopt;
}

struct ValueOption {
  std::string_view name;
  std::string_view needs;  // what the value is, for the message when it is missing
  ValueSetter set;
};

constexpr ValueOption kValueOptions[] = {
    {"--data", "a file name",
     [](CheckOptions& o, std::string_view v) -> std::optional<std::string> {
       o.data = v;
       return std::nullopt;
     }},
    {"--words", "a file name",
     [](CheckOptions& o, std::string_view v) -> std::optional<std::string> {
       o.words = std::string(v);
       return std::nullopt;
     }},
    {"--format", "a format", SetFormat},
    {"--columns", "chars or bytes", SetColumns},
};

struct ModeOption {
  std::string_view name;
  CheckMode mode;
};

constexpr ModeOption kModeOptions[] = {
    {"--diff", CheckMode::kDiff}, {"--fix", CheckMode::kFix}, {"--lsp", CheckMode::kServer}};

}  // namespace

std::variant<CheckOptions, std::string> ParseCheckOptions(std::span<const char* const> arguments) {
  CheckOptions options;
  bool only_files = false;
  std::string_view mode_name;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (only_files || argument == "-" || !argument.starts_with('-')) {
      options.files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      only_files = true;
      continue;
    }
    if (argument == "--json") {
      options.json = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      options.help = true;
      continue;
    }
    bool known = false;
    for (const ModeOption& option : kModeOptions) {
      if (argument != option.name) continue;
      if (!mode_name.empty() && mode_name != argument) {
        return std::string(mode_name) + " and " + std::string(argument) + " do not go together";
      }
      mode_name = option.name;
      options.mode = option.mode;
      known = true;
    }
    for (const ValueOption& option : kValueOptions) {
      std::optional<std::string_view> value;
      if (argument == option.name) {
        if (i + 1 == arguments.size()) {
          return std::string(argument) + " needs " + std::string(option.needs);
        }
        value = arguments[++i];
      } else if (argument.size() > option.name.size() && argument.starts_with(option.name) &&
                 argument[option.name.size()] == '=') {
        value = argument.substr(option.name.size() + 1);
      }
      if (!value) continue;
      if (std::optional<std::string> error = option.set(options, *value)) return *error;
      known = true;
    }
    if (!known) return "unknown option " + std::string(argument);
  }
  if (options.mode == CheckMode::kServer && !options.files.empty()) {
    return "--lsp reads no files";
  }
  return options;
}

}  // namespace vantole

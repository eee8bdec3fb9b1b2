#include "cli/usage_error.h"

#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

namespace vantole {

namespace {

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// "build, text, dump or verify".
std::string CommandNames(const CLI::App& app) {
  const std::vector<const CLI::App*> commands = app.get_subcommands({});
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + commands[i]->get_name();
  }
  return names;
}

// The parts of a message "A<infix>B", or nullopt when it has another shape.
std::optional<std::pair<std::string, std::string>> Split(std::string_view message,
                                                         std::string_view infix) {
  const std::size_t at = message.find(infix);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(message.substr(0, at)),
                   std::string(message.substr(at + infix.size()))};
}

}  // namespace

std::optional<std::string> UnexpectedArgument(const CLI::App& app) {
  bool after_options = false;
  for (const std::string& argument : app.remaining(true)) {
    // The end of the options is kept among the arguments left over; what follows it is operands.
    if (argument == "--" && !after_options) {
      after_options = true;
      continue;
    }
    if (!after_options && argument.size() > 1 && argument[0] == '-') {
      return "unknown option " + Quoted(argument.substr(0, argument.find('=')));
    }
    if (!app.get_subcommands({}).empty() && app.get_subcommands().empty()) {
      return "unknown command " + Quoted(argument) + " (" + CommandNames(app) + ")";
    }
    return "extra operand " + Quoted(argument);
  }
  return std::nullopt;
}

// The library's messages are taken apart by their shapes, which its version fixes; any other
// message ("--font14 is required", "--text requires --frequencies") is passed on as it is.
std::string UsageProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::string kind = error.get_name();
  const std::string_view message = error.what();
  if (kind == "RequiredError" && !app.get_subcommands({}).empty() &&
      app.get_subcommands().empty()) {
    return "a command is needed: " + CommandNames(app);
  }
  if (kind == "ArgumentMismatch") {
    // "--data: 1 required FILE missing"
    if (const auto parts = Split(message, ": "); parts && parts->second.ends_with(" missing")) {
      return "option " + Quoted(parts->first) + " requires an argument";
    }
  }
  if (kind == "ExcludesError") {
    // "--diff excludes --fix"
    if (const auto parts = Split(message, " excludes ")) {
      return parts->first + " cannot be used with " + parts->second;
    }
  }
  std::string problem(message);
  if (!problem.empty()) problem[0] = static_cast<char>(std::tolower(problem[0]));
  return problem;
}

}  // namespace vantole

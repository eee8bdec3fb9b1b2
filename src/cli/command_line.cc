#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <utility>

#include "cli/exit_status.h"
#include "cli/program_main.h"

namespace vantole {

CommandLine::CommandLine(std::string program, std::string description, std::string footer)
    : program_(std::move(program)), app_(std::move(description), program_) {
  app_.set_version_flag("--version", program_ + " " VANTOLE_VERSION);
  app_.footer(std::move(footer));
}

CLI::Option* CommandLine::AddOperands(std::string name, std::vector<std::string>& operands,
                                      std::string description) {
  operands_ = &operands;
  return app_.add_option(std::move(name), operands, std::move(description));
}

std::optional<std::vector<std::string>> CommandLine::WithoutOperands(int argc, char** argv) {
  std::vector<std::string> operands;
  // Grown by doubling, 10,000 words would map and touch about three times their room.
  operands.reserve(static_cast<std::size_t>(argc));
  std::vector<std::string> options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.size() < 2 || argument[0] != '-') {
      // CLI11 reads "[a,b]" as a list of two operands.
      if (argument.starts_with('[') && argument.ends_with(']')) return std::nullopt;
      operands.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      operands.insert(operands.end(), argv + i + 1, argv + argc);
      break;
    }
    // "--name", "--name=value" or "-x"; a cluster of short options, "-xvalue" or "-5" is left to
    // CLI11, as is a name it does not know.
    const std::size_t equals = argument.find('=');
    const bool long_name = argument.starts_with("--");
    if (!long_name && argument.size() != 2) return std::nullopt;
    const CLI::Option* option =
        app_.get_option_no_throw(std::string(argument.substr(0, long_name ? equals : 2)));
    if (option == nullptr) return std::nullopt;
    const int values = option->get_items_expected_max();
    if (values > 1 || option->get_items_expected_min() != values) return std::nullopt;
    options.emplace_back(argument);
    // CLI11 takes the argument after an option that needs a value as the value, whatever it is.
    if (values == 1 && equals == std::string_view::npos && i + 1 < argc)
      options.emplace_back(argv[++i]);
  }
  *operands_ = std::move(operands);
  std::reverse(options.begin(), options.end());
  return options;
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    std::optional<std::vector<std::string>> options;
    // A subcommand's name would be taken for an operand.
    if (operands_ != nullptr && std::as_const(app_).get_subcommands({}).empty()) {
      options = WithoutOperands(argc, argv);
    }
    if (options) {
      app_.parse(std::move(*options));
    } else {
      app_.parse(argc, argv);
    }
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    // The help of the subcommand named, if one is; at the top, every subcommand's options too.
    const bool at_top = app_.get_subcommands().empty();
    std::cout << app_.help("", at_top ? CLI::AppFormatMode::All : CLI::AppFormatMode::Normal);
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
  } catch (const CLI::ParseError& error) {
    Complain(program_, error.what());
    std::fprintf(stderr, "Try '%s --help' for more information.\n", program_.c_str());
    return exit_status::kTrouble;
  }
  return EndOutput(program_, exit_status::kDone);
}

}  // namespace vantole

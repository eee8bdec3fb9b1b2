#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <utility>

#include "cli/exit_status.h"
#include "cli/help_format.h"
#include "cli/program_main.h"
#include "cli/usage_error.h"

namespace vantole {

CommandLine::CommandLine(std::string program, std::string description, std::string footer)
    : program_(std::move(program)), app_(std::move(description), program_) {
  // Commands declared later take these from the program.
  app_.formatter(std::make_shared<HelpFormat>());
  app_.set_help_flag("-h,--help", "Print this help and end");
  app_.set_version_flag("--version", program_ + " " VANTOLE_VERSION,
                        "Print the name and version and end");
  app_.footer(std::move(footer));
  // Arguments left over are told by UnexpectedArgument, in words of our own.
  app_.allow_extras();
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
  std::optional<std::string> problem;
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
    problem = UnexpectedArgument(app_);
  } catch (const CLI::CallForHelp&) {
    // The help of the subcommand named, if one is.
    std::cout << app_.help();
    return EndOutput(program_, exit_status::kDone);
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return EndOutput(program_, exit_status::kDone);
  } catch (const CLI::ParseError& error) {
    // An argument not taken is the first thing wrong, whatever the library found after it.
    problem = UnexpectedArgument(app_);
    if (!problem) problem = UsageProblem(app_, error);
  }
  if (!problem) return std::nullopt;
  Complain(program_, *problem);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", program_.c_str());
  return exit_status::kTrouble;
}

}  // namespace vantole

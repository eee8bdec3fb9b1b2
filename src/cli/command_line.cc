#include "cli/command_line.h"

#include <cstdio>
#include <iostream>

#include "cli/exit_status.h"
#include "cli/program_main.h"

namespace vantole {

CommandLine::CommandLine(std::string program, std::string description, std::string footer)
    : program_(std::move(program)), app_(std::move(description), program_) {
  app_.set_version_flag("--version", program_ + " " VANTOLE_VERSION);
  app_.footer(std::move(footer));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    app_.parse(argc, argv);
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

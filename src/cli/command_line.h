// The command line that every program shares: its options declared as a table (CLI11), --help and
// --version, and one way of telling a usage error.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace vantole {

class CommandLine {
 public:
  // `program` begins every message; `footer` ends the help.
  CommandLine(std::string program, std::string description, std::string footer);

  CLI::App& app() { return app_; }

  // Reads the arguments into the options declared on app(). nullopt when the program goes on;
  // otherwise the status to exit with: 0 once the help or the version is on standard output, 2
  // after "PROGRAM: problem" and a hint at --help on standard error.
  std::optional<int> Parse(int argc, char** argv);

 private:
  std::string program_;
  CLI::App app_;
};

}  // namespace vantole

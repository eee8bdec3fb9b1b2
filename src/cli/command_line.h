// The command line that every program shares: its options declared as a table (CLI11), --help in
// the GNU form and --version, and one way of telling a usage error.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantole {

class CommandLine {
 public:
  // `program` begins every message. The help's `description` and `footer` are paragraphs parted
  // by an empty line, each wrapped to the terminal's 80 columns.
  CommandLine(std::string program, std::string description, std::string footer);

  CLI::App& app() { return app_; }

  // Declares the operands, the arguments that are neither an option nor an option's value, kept
  // in their order in `operands`; `description`, a paragraph of the help, says what they are. Parse
  // puts them there itself when every argument that starts with "-" is an option of app() that
  // takes no value or exactly one: CLI11 spends some 300 ns on each argument it reads, which a
  // lookup of 10,000 words notices.
  CLI::Option* AddOperands(std::string name, std::vector<std::string>& operands,
                           std::string description);

  // Reads the arguments into the options declared on app(). nullopt when the program goes on;
  // otherwise the status to exit with: 0 once the help or the version is on standard output, 2
  // after "PROGRAM: problem" and a hint at --help on standard error.
  std::optional<int> Parse(int argc, char** argv);

 private:
  // The arguments for CLI11, in its reversed order, with the operands taken out into operands_;
  // nullopt when an argument needs CLI11's own reading.
  std::optional<std::vector<std::string>> WithoutOperands(int argc, char** argv);

  std::string program_;
  CLI::App app_;
  std::vector<std::string>* operands_ = nullptr;
};

}  // namespace vantole

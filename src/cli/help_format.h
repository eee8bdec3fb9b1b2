// --help in the form GNU programs give it: the usage line first, then what the program does, its
// operands, its commands and options in two columns, and the notes; 80 columns wide.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace vantole {

class HelpFormat final : public CLI::FormatterBase {
 public:
  // `name` is the program's, followed by the command's when one is named.
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
};

}  // namespace vantole

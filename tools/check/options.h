// The command line of vantole-check.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantole {

struct CheckOptions {
  std::string data = "vantole.dat";
  std::optional<std::string> words;
  bool json = false;
  bool help = false;
  std::vector<std::string> files;  // none: standard input; "-" is standard input too
};

inline constexpr char kCheckUsage[] =
    "usage: vantole-check [--data FILE] [--words FILE] [--json] [FILE...]\n";

// The options of `arguments` (without the program name), or the message of a usage error.
std::variant<CheckOptions, std::string> ParseCheckOptions(std::span<const char* const> arguments);

}  // namespace vantole

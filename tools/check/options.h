// The command line of vantole-check.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "text/tone_placement.h"

namespace vantole {

struct CheckOptions {
  std::string data = "vantole.dat";
  std::optional<std::string> words;
  bool json = false;
  std::optional<TonePlacement> tone_placement;  // report the other placement as a finding
  bool help = false;
  std::vector<std::string> files;  // none: standard input; "-" is standard input too
};

inline constexpr char kCheckUsage[] =
    "usage: vantole-check [--data FILE] [--words FILE] [--json] [--tone-placement old|new]\n"
    "                     [FILE...]\n";

// The options of `arguments` (without the program name), or the message of a usage error.
std::variant<CheckOptions, std::string> ParseCheckOptions(std::span<const char* const> arguments);

}  // namespace vantole

// The command line of vantole-check.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantole {

struct CheckOptions {
  std::optional<std::string> data;  // nullopt: the one that the search finds
  std::optional<std::string> words;
  bool json = false;
  std::vector<std::string> files;  // none: standard input; "-" is standard input too
};

// Declares the options on `app`, to be read into `options`.
void AddCheckOptions(CLI::App& app, CheckOptions& options);

}  // namespace vantole

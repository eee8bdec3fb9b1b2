// The --data option of every program, and the tools' answer when no data file is found.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

void AddDataFileOption(CLI::App& app, std::optional<std::string>& named);

// The paragraph of the help on where the data file is looked for.
std::string DataFileSearchNote();

// The data file to read: `named`, or the one that the search finds. nullopt, after a line on
// standard error that lists where it looked, when there is none.
std::optional<std::string> FindDataFile(std::string_view program,
                                        const std::optional<std::string>& named);

}  // namespace vantole

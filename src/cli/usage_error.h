// A usage error told in the words of the GNU tools: "unknown option '--nope'", "extra operand
// 'b'", "option '--data' requires an argument", never the option library's own phrasing.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace vantole {

// The first argument that `app` (and the command named) did not take, told as an unknown option,
// an unknown command or an extra operand; nullopt when every argument was taken.
std::optional<std::string> UnexpectedArgument(const CLI::App& app);

// What `error`, thrown while `app` read its arguments, says is wrong.
std::string UsageProblem(const CLI::App& app, const CLI::ParseError& error);

}  // namespace vantole

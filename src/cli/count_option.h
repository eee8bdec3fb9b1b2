// An option whose value is a count, read as a user means it.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// `text` as a whole number in decimal from `least` to `most`: "08" is 8; a sign, a blank, "0x10"
// or "1e3" is no count. nullopt when it is none.
std::optional<std::size_t> CountIn(std::string_view text, std::size_t least, std::size_t most);

// Declares `name` (a value N) on `app`, read by CountIn into `count` and refused otherwise with
// "takes a whole number from LEAST to MOST, not X".
CLI::Option* AddCountOption(CLI::App& app, const std::string& name, std::size_t& count,
                            std::size_t least, std::size_t most, const std::string& description);

}  // namespace vantole

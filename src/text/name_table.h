// Choosing a value by its name from a table of names and values, and naming a value by it: the
// one home of the names that options, settings and messages share.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace vantole {

template <typename T, std::size_t n>
std::optional<T> Named(const std::pair<std::string_view, T> (&names)[n], std::string_view name) {
  for (const auto& [choice, value] : names) {
    if (choice == name) return value;
  }
  return std::nullopt;
}

// The name of `value`, which the table holds.
template <typename T, std::size_t n>
std::string_view NameOf(const std::pair<std::string_view, T> (&names)[n], T value) {
  for (const auto& [name, choice] : names) {
    if (choice == value) return name;
  }
  return {};
}

}  // namespace vantole

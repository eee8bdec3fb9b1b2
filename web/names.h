// Choosing a value by its name, from a table of names and values.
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

}  // namespace vantole

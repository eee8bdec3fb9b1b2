/*
 * Parses an option's value as a bounded count, once to check it and again to store it.
 */
#include "cli/count_option.h"

#include <charconv>

namespace vantole {

std::optional<std::size_t> CountIn(std::string_view text, std::size_t least, std::size_t most) {
  // from_chars would take a leading "-" for a number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // In "1e3" the parse stops at the "e", short of the end; a number too large for size_t sets the
  // error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (count < least || count > most) return std::nullopt;
  return count;
}

CLI::Option* AddCountOption(CLI::App& app, const std::string& name, std::size_t& count,
                            std::size_t least, std::size_t most, const std::string& description) {
  // `count` is held by reference, so it must outlive parsing. CLI11 runs the check before the
  // callback, so the dereference there meets only accepted values.
  return app
      .add_option_function<std::string>(
          name,
          [&count, least, most](const std::string& value) { count = *CountIn(value, least, most); },
          description)
      ->type_name("N")
      ->check(CLI::Validator(
          [least, most](const std::string& value) {
            // To CLI11 an empty string means valid.
            return CountIn(value, least, most)
                       ? std::string()
                       : "takes a whole number from " + std::to_string(least) + " to " +
                             std::to_string(most) + ", not " + value;
          },
          ""));
}

}  // namespace vantole

// A source of the data file that cannot be read or does not fit the format: the builder's one
// kind of failure, carrying the message for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace vantole {

struct SourceError : std::runtime_error {
  explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantole

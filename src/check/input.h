// Reading a whole input, named file or standard input.
#pragma once

#include <optional>
#include <string>

namespace vantole {

struct WholeInput {
  std::optional<std::string> bytes;  // nullopt when the input cannot be read
  std::string error;                 // why not
};

// The bytes of the file at `path`; "-" is standard input.
WholeInput ReadWholeInput(const std::string& path);

// How reports name the input at `path`.
std::string InputName(const std::string& path);

}  // namespace vantole

// Opening and reading an input, named file or standard input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vantole {

// The most that is read whole: the size of the largest document or word list there is reason
// to expect, so that memory stays bounded whatever the input.
inline constexpr std::size_t kWholeInputLimit = std::size_t{16} << 20;

// The input at `path`, open for reading; "-" is standard input, which stays open after it.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  int descriptor() const { return descriptor_; }       // negative when it cannot be opened
  const std::string& error() const { return error_; }  // why not

 private:
  int descriptor_;
  std::string error_;
};

struct WholeInput {
  std::optional<std::string> bytes;  // nullopt when the input cannot be read
  std::string error;                 // why not
};

// The bytes of the file at `path`; "-" is standard input. One of more than `limit` bytes is
// refused.
WholeInput ReadWholeInput(const std::string& path, std::size_t limit = kWholeInputLimit);

// How reports name the input at `path`.
std::string InputName(const std::string& path);

}  // namespace vantole

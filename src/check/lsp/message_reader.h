// Cutting a byte stream into the messages of the Language Server Protocol's base protocol.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// One message read: its body, or why the header before it was refused (the reader then goes on
// with the bytes after that header).
struct Frame {
  std::string body;
  std::string error;  // empty for a good message
};

// Takes the bytes as they come, in pieces of any size, and gives the messages, each a header of
// "Name: value" lines (Content-Length required) ended by an empty line, then that many bytes.
class MessageReader {
 public:
  // Header blocks and bodies larger than these are refused; a refused body is skipped.
  static constexpr std::size_t kLongestHeader = 8 << 10;
  static constexpr std::size_t kLargestBody = 256 << 20;

  void Feed(std::string_view bytes) { pending_.append(bytes); }

  // The next whole message, or nullopt when more bytes are needed.
  std::optional<Frame> Next();

 private:
  std::string pending_;
  std::size_t start_ = 0;                 // of the unread bytes in pending_
  std::size_t skipping_ = 0;              // bytes of a refused body still to drop
  std::optional<std::size_t> body_size_;  // when the header is read and its body awaited
};

}  // namespace vantole

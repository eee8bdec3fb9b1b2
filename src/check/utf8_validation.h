// Where a byte string stops being UTF-8, or ASCII.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantole {

// The offset of the first byte that starts no well-formed character, or nullopt when all of
// `bytes` is UTF-8.
std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes);

// The offset of the first byte at or after `from` that is not ASCII, or the size of `bytes`;
// eight bytes at a time, as most of a text is ASCII.
std::size_t EndOfAscii(std::string_view bytes, std::size_t from);

}  // namespace vantole

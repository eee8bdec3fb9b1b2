// Where a byte string stops being UTF-8 text, or ASCII.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// The offset of the first byte that starts no well-formed character, or nullopt when all of
// `bytes` is UTF-8.
std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes);

// The offset of the first byte at or after `from` that is not ASCII, or the size of `bytes`;
// eight bytes at a time, as most of a text is ASCII.
std::size_t EndOfAscii(std::string_view bytes, std::size_t from);

// What is said of an input whose byte at `offset` is no UTF-8, or is NUL: a NUL byte makes it
// data, not text.
std::string NotUtf8At(std::size_t offset);
std::string NulByteAt(std::size_t offset);

// What makes `bytes` no text, said of its first such byte; nullopt for text.
std::optional<std::string> WhyNotText(std::string_view bytes);

}  // namespace vantole

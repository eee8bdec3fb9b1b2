// Reading a source file whole, gzip-compressed or plain, and naming places in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantole {

// The file's bytes, uncompressed when it is gzip data; SourceError when it cannot be read or
// holds more than `max_bytes` once uncompressed (reading stops there, so a gzip bomb costs no
// more).
std::string ReadSourceFile(const std::string& path, std::size_t max_bytes);

// "line L, column C" of the byte at `offset` of `text`, both counted from 1, the column in bytes.
std::string PlaceOf(std::string_view text, std::size_t offset);

}  // namespace vantole

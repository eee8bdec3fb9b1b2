// Where a byte string stops being UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantole {

// The offset of the first byte that starts no well-formed character, or nullopt when all of
// `bytes` is UTF-8.
std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes);

}  // namespace vantole

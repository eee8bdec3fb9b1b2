// A 64-bit checksum of a file's bytes that runs at the speed of memory, so that checking a file of
// megabytes costs its reader's start-up little: four independent lanes of whole words, each
// multiplied by an odd constant and rotated, so that a change of any byte changes the sum.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantole {

std::uint64_t Checksum64(std::string_view bytes);

}  // namespace vantole

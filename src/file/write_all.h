// Writing all of a byte string to a descriptor.
#pragma once

#include <string_view>

namespace vantole {

// Writes `bytes` to `fd`, again after short writes and interruptions; false on an error.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace vantole

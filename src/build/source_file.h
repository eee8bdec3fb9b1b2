// Reading a source file whole, gzip-compressed or plain.
#pragma once

#include <string>

namespace vantole {

// The file's bytes, uncompressed when it is gzip data; SourceError when it cannot be read.
std::string ReadSourceFile(const std::string& path);

}  // namespace vantole

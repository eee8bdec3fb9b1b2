// The builder's files on disk: a source read whole, gzip-compressed or plain, and the built file
// written so that no half-written file is ever left.
#pragma once

#include <string>

namespace vantole {

// The file's bytes, uncompressed when it is gzip data; SourceError when it cannot be read.
std::string ReadSourceFile(const std::string& path);

// Writes a temporary file beside `path` and renames it over `path`; SourceError on failure, with
// the temporary file removed.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vantole

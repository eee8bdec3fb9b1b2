// Writing the built file so that no half-written file is ever left.
#pragma once

#include <string>

namespace vantole {

// Writes a temporary file beside `path` and renames it over `path`; SourceError on failure, with
// the temporary file removed.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vantole

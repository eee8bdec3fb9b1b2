// Writing the built file so that no half-written file is ever left, and nothing but a regular
// file is ever replaced.
#pragma once

#include <string>

namespace vantole {

// Writes `bytes` to a temporary file in the folder of the file that `path` names, flushes it to
// disk, renames it over that file and flushes the folder. `path` must name a regular file or
// nothing; a symbolic link is followed to the regular file it leads to, which is replaced (the
// link stays). SourceError for anything else (a directory, device, FIFO, socket, a link leading
// nowhere) with nothing touched, and on any failure, with the temporary file removed.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vantole

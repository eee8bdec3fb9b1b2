// A regular file of the real disk as a DosFile, for the terminal host.
#pragma once

#include <memory>
#include <string>

#include "console/dos_file.h"

namespace vantole {

// Opens a regular file for reading only; nullptr when it is missing, not a regular file, or
// cannot be opened for any other reason.
std::unique_ptr<DosFile> OpenFileForReading(const std::string& path);

}  // namespace vantole

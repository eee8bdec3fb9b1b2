// The files that a folder named to vantole-check stands for.
#pragma once

#include <functional>
#include <string>

namespace vantole {

struct FolderVisitor {
  std::function<void(const std::string& path)> file;
  std::function<void(const std::string& path, const std::string& error)> unreadable_folder;
};

// Whether `path` names a folder, through a link.
bool IsFolder(const std::string& path);

// Visits the text and document files under `folder`, recursively, in the byte order of the names
// in each folder, a subfolder's files at the subfolder's place: each regular file (or link to
// one) whose extension KnownFormatOfPath knows, unless its head holds a NUL or is no UTF-8, as a
// binary file's does. Hidden files and folders (a name that starts with ".") are left out, links
// to folders are not followed, and nor is anything that is no file or folder (a FIFO, a socket);
// a file that cannot be read is visited, for its reader to say why.
void VisitFolder(const std::string& folder, const FolderVisitor& visit);

}  // namespace vantole

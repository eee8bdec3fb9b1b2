// A new file being written beside another. Where the file system allows it is unnamed (O_TMPFILE)
// while it is written, so that nothing of it stays whatever ends the program, and is given a name
// only when whole, just before it is renamed into place. Elsewhere it is named from the start.
// While it has a name that is not kept, the name is removed when the file is dropped, and also
// when a signal whose default ends the program ends it.
#pragma once

#include <string>

namespace vantole {

class TemporaryFile {
 public:
  // Creates a new file in the folder of `beside`; when it cannot be made, Descriptor() is -1 and
  // errno says why. One temporary file at a time.
  explicit TemporaryFile(const std::string& beside);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return fd_; }
  // Gives the written file a hidden name in its folder, ready for Keep; false, with errno set,
  // when it cannot.
  bool Name();
  // Closes the named file and renames it over `path`, replacing what stands there; false, with
  // errno set, when either fails (the file is then still removed at the end).
  bool Keep(const std::string& path);

 private:
  std::string folder_;  // with its '/', or empty for the current folder
  std::string path_;    // its name, once it has one
  int fd_ = -1;
  bool named_ = false;
  bool kept_ = false;
};

}  // namespace vantole

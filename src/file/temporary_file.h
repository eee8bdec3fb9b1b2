// A file being written under a temporary name: removed when it is not kept, also when the program
// is ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT while it exists.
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
  const std::string& Path() const { return path_; }
  // Closes the file and gives it `path`'s name, replacing what stands there; false, with errno
  // set, when either fails (the file is then still removed at the end).
  bool Keep(const std::string& path);

 private:
  std::string path_;
  int fd_ = -1;
  bool made_ = false;
  bool kept_ = false;
};

}  // namespace vantole

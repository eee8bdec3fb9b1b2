// A fresh directory for one end-to-end test, removed with everything in it afterwards, and the
// shell command that runs a program there and records how it left the terminal.
#pragma once

#include <string>

namespace vantole {

class E2eDirectory {
 public:
  E2eDirectory();
  ~E2eDirectory();
  E2eDirectory(const E2eDirectory&) = delete;
  E2eDirectory& operator=(const E2eDirectory&) = delete;

  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  // The file's bytes; empty when it is missing.
  std::string Read(const std::string& name) const;

  // Runs `program`, keeping the terminal's modes from before ("stty.before") and after
  // ("stty.after"), and exits with the program's own status.
  static std::string Recorded(const std::string& program);

 private:
  std::string path_;
};

// The smallest data file that loads: both fonts blank, no rhymes, no blocks.
std::string EmptyDataFile();

}  // namespace vantole

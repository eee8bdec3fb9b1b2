/*
 * Gives an end-to-end test its own directory for the length of one object, with plain reads and
 * writes inside it, and builds the shell line that runs a program between two records of the
 * terminal's modes.
 */
#include "e2e_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/dict/fixture_file.h"
#include "tmux_terminal.h"

namespace vantole {

E2eDirectory::E2eDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantole-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory");
  path_ = pattern;
}

E2eDirectory::~E2eDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void E2eDirectory::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
}

std::string E2eDirectory::Read(const std::string& name) const {
  std::ifstream file(path_ + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string E2eDirectory::Recorded(const std::string& program) {
  // The status is saved at once, since the second stty would overwrite $?. The record files have
  // relative names, so the shell must already be in the test's directory.
  return "stty -g > stty.before; " + ShellQuote(program) +
         "; status=$?; stty -g > stty.after; exit $status";
}

std::string EmptyDataFile() {
  return FixtureBytes(FixtureFile{});
}

}  // namespace vantole

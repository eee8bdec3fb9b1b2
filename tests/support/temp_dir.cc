/*
 * Makes a uniquely named folder on construction, works on files inside it by name, and removes it
 * on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vantole {

TempDir::TempDir() {
  std::string name = (std::filesystem::temp_directory_path() / "vantole-test.XXXXXX").string();
  // mkdtemp fills in the X's in place, so the name is kept only after this call.
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = name;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, std::string_view bytes) const {
  // The unnamed stream closes at the end of this statement, so the file is written out before its
  // path is returned.
  std::ofstream(File(name), std::ios::binary) << bytes;
  return File(name);
}

std::string TempDir::Read(const std::string& name) const {
  return ReadBytes(File(name));
}

std::size_t TempDir::EntryCount() const {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_), {}));
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace vantole

// A folder of its own for each test that writes files, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace vantole {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Writes the file and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const;
  // The file's bytes; empty when it is missing.
  std::string Read(const std::string& name) const;
  // How many files and folders the folder holds, so that a test sees none left behind.
  std::size_t EntryCount() const;

 private:
  std::filesystem::path path_;
};

// The bytes of the file at `path`; empty when it is missing.
std::string ReadBytes(const std::string& path);

}  // namespace vantole

#include "check/project_file_cache.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

namespace vantole {

namespace {

namespace fs = std::filesystem;

// Far above the step of any file system's clock; the times of a local one lag the clock by a
// tick at most.
constexpr std::chrono::seconds kClockStep{1};

// The current folder, or nullopt when it cannot be known.
std::optional<fs::path> CurrentFolder() {
  std::error_code failure;
  fs::path current = fs::current_path(failure);
  if (failure) return std::nullopt;
  return current;
}

// The folder where the search for the project file of `path` starts, `current` being the current
// folder.
fs::path SearchStart(const std::string& path, const fs::path& current) {
  if (path == "-") return current;
  return (current / path).lexically_normal().parent_path();
}

// The nearest project file at or above `start`, or nullopt. A folder that cannot be searched is
// passed over, as one without the file.
std::optional<std::string> NearestProjectFile(fs::path folder) {
  for (;; folder = folder.parent_path()) {
    fs::path candidate = folder / kProjectFileName;
    std::error_code failure;
    if (fs::exists(fs::symlink_status(candidate, failure))) return candidate.string();
    if (folder == folder.parent_path()) return std::nullopt;
  }
}

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

RunProjectFiles::RunProjectFiles() : current_(CurrentFolder()) {}

const ProjectFile& RunProjectFiles::For(const std::string& path) {
  if (!current_) return none_;
  const fs::path start = SearchStart(path, *current_);
  auto [known, added] = by_folder_.try_emplace(start.native(), &none_);
  if (!added) return *known->second;
  if (const std::optional<std::string> nearest = NearestProjectFile(start)) {
    auto [read, first] = by_path_.try_emplace(*nearest);
    if (first) read->second = ReadProjectFile(*nearest);
    known->second = &read->second;
  }
  return *known->second;
}

std::optional<LiveProjectFiles::Stamp> LiveProjectFiles::StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return Stamp{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
               Nanoseconds(status.st_ctim)};
}

const ProjectFile& LiveProjectFiles::For(const std::string& path) {
  const std::optional<fs::path> current = CurrentFolder();
  if (!current) return none_;
  const std::optional<std::string> nearest = NearestProjectFile(SearchStart(path, *current));
  if (!nearest) return none_;
  const std::optional<Stamp> stamp = StampOf(*nearest);
  auto [kept, added] = by_path_.try_emplace(*nearest);
  if (added || !stamp || kept->second.stamp != stamp || !kept->second.settled) {
    const std::int64_t read_at = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    const std::int64_t step = std::chrono::nanoseconds(kClockStep).count();
    const bool settled =
        stamp && stamp->modified + step < read_at && stamp->changed + step < read_at;
    kept->second = {ReadProjectFile(*nearest), stamp, settled};
  }
  return kept->second.file;
}

}  // namespace vantole

// The project file of each checked file, the nearest .vantole in its folder or one above it,
// searched for from the file's folder (relative to the current folder, or absolute; for
// standard input, "-", from the current folder) up to the root, and kept: a run over a folder of
// many files, or a server that checks at each change, reads each project file once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "check/project_file.h"

namespace vantole {

// For a run over files that stay as they are: each folder is searched once and each project file
// read once, as the run first finds them.
class RunProjectFiles {
 public:
  RunProjectFiles();
  // The project file of the file at `path`, as long as this lives.
  const ProjectFile& For(const std::string& path);

 private:
  // The current folder, asked once: a run's stays; nullopt when it cannot be known.
  std::optional<std::filesystem::path> current_;
  std::unordered_map<std::string, const ProjectFile*> by_folder_;  // the folder searched from
  std::unordered_map<std::string, ProjectFile> by_path_;
  const ProjectFile none_{};
};

// For a server, under which the files change: the folders are searched again at each call, so
// that a project file made or removed is seen at once, and a project file is read again only
// when its size, times or identity tell that it may have changed. A stat for each folder is
// all that the search costs, and the client need not watch the files for the server.
class LiveProjectFiles {
 public:
  // The project file of the file at `path` as it is now, until the next call.
  const ProjectFile& For(const std::string& path);

 private:
  // What tells that a file changed, without reading it.
  struct Stamp {
    std::uint64_t device, inode;
    std::int64_t size, modified, changed;  // the times in nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  struct Kept {
    ProjectFile file;
    std::optional<Stamp> stamp;  // nullopt: unknown, and read at each call
    // The times are older than the reading by more than the file system's clock step, so that
    // a change after it must change them. A change within the step might not, as it might not
    // change the size: a file read so soon after its change is read again until it is older.
    bool settled;
  };
  static std::optional<Stamp> StampOf(const std::string& path);

  std::unordered_map<std::string, Kept> by_path_;
  const ProjectFile none_{};
};

}  // namespace vantole

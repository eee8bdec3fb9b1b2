#include "folder_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "check/document/document_format.h"
#include "file/regular_file.h"
#include "scan/utf8_validation.h"

namespace vantole {

namespace {

namespace fs = std::filesystem;

// What of a file is looked at to tell text from binary, as grep looks at its first buffer.
constexpr std::size_t kHeadBytes = 32 << 10;
// The longest UTF-8 character, which the head's end may cut.
constexpr std::size_t kLongestCharacter = 4;

// Whether the file at `path` looks like text; one that cannot be read does, so that its check
// says why.
bool LooksLikeText(const std::string& path) {
  const FileBytes head = ReadRegularFileHead(path, kHeadBytes);
  if (!head.bytes) return true;
  const std::string& bytes = *head.bytes;
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) return false;
  const std::optional<std::size_t> invalid = FindInvalidUtf8(bytes);
  return !invalid || (bytes.size() == kHeadBytes && *invalid + kLongestCharacter > bytes.size());
}

bool IsHidden(const fs::path& path) {
  return path.filename().native().starts_with('.');
}

void Visit(const fs::path& folder, const FolderVisitor& visit) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator at(folder, error); !error && at != fs::directory_iterator();
       at.increment(error)) {
    if (!IsHidden(at->path())) entries.push_back(*at);
  }
  if (error) {
    visit.unreadable_folder(folder.native(), error.message());
    return;
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.path().filename().native() < b.path().filename().native();
  });
  for (const fs::directory_entry& entry : entries) {
    const fs::path& path = entry.path();
    if (entry.is_directory(error) && !entry.is_symlink(error)) {
      Visit(path, visit);
    } else if (entry.is_regular_file(error) && KnownFormatOfPath(path.native()) &&
               LooksLikeText(path.native())) {
      visit.file(path.native());
    }
  }
}

}  // namespace

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

void VisitFolder(const std::string& folder, const FolderVisitor& visit) {
  Visit(folder, visit);
}

}  // namespace vantole

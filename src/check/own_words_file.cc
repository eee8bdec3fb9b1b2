/*
 * Adds a spelling to a word list by reading the whole file, comparing parsed words and replacing
 * the file with the old text plus one line. The bytes read at the start are used three times: to
 * see whether the words are already there, as the base of the new text, and as the reference for
 * the last check before the replacement. Failures come back as text.
 */
#include "check/own_words_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "check/input.h"
#include "check/word_list.h"
#include "file/regular_file.h"
#include "file/safe_replace.h"
#include "scan/utf8_validation.h"

namespace vantole {

std::string AddToOwnWordsFile(const std::string& path, std::string_view spelling) {
  namespace fs = std::filesystem;
  std::error_code failure;
  // The list that a link names is the one to change, and the link is kept.
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(path, failure))) {
    // canonical needs an existing target, so a link that points nowhere ends here with an error
    // instead of making a list.
    target = fs::canonical(path, failure);
    if (failure) return "cannot follow the link: " + failure.message();
  }
  const FileBytes read = ReadRegularFile(target.string(), kWholeInputLimit);
  // A missing file is no failure: the list then starts from empty text.
  if (!read.bytes && !read.missing) return read.error;
  const std::string before = read.bytes.value_or("");
  if (FindInvalidUtf8(before)) return "not UTF-8 text";
  const OwnWords listed = ParseOwnWords(before);
  const OwnWords adding = ParseOwnWords(spelling);
  // Also true when the spelling parses to no words, so nothing is written then.
  if (std::all_of(adding.begin(), adding.end(),
                  [&](const Text& word) { return listed.contains(word); })) {
    return "";
  }
  std::string after = before;
  // Without this, the spelling would join a last line that has no line end.
  if (!after.empty() && after.back() != '\n') after += '\n';
  after.append(spelling).append("\n");

  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), failure);
    if (failure) return "cannot make its folder: " + failure.message();
  }
  ReplaceRules rules;
  struct stat status {};
  if (read.bytes && ::stat(target.c_str(), &status) == 0) {
    rules.mode = status.st_mode & 07777;
    rules.owner = std::pair{status.st_uid, status.st_gid};
  }
  // Another program's change since the list was read is not overwritten.
  rules.last_check = [&]() -> std::string {
    const FileBytes now = ReadRegularFile(target.string(), kWholeInputLimit);
    // Compares whole contents; a list that was missing at first must still be missing.
    const bool same = read.bytes ? now.bytes == read.bytes : now.missing;
    return same ? "" : "changed while being written";
  };
  return ReplaceFileSafely(target.string(), after, rules);
}

}  // namespace vantole

// Adding a spelling to the user's own word list on disk.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// Adds the line `spelling` (valid UTF-8, one line) to the word list at `path` unless the list
// already holds its syllables, making the list and its folder when there are none. The list is
// written whole or not at all (a link to it is followed); one that changes meanwhile is left as
// it is. "" when done, else why not.
std::string AddToOwnWordsFile(const std::string& path, std::string_view spelling);

}  // namespace vantole

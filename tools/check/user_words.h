// Where the user keeps the spellings that vantole-check never reports.
#pragma once

#include <optional>
#include <string>

namespace vantole {

// $XDG_CONFIG_HOME/vantole/words, or ~/.config/vantole/words when XDG_CONFIG_HOME is unset,
// empty or not absolute; nullopt when neither that nor HOME is known.
std::optional<std::string> DefaultWordsPath();

}  // namespace vantole

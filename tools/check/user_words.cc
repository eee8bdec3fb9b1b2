/*
 * Works out the path of the user's word list from the environment, without looking whether the
 * file exists.
 */
#include "user_words.h"

#include <cstdlib>

namespace vantole {

std::optional<std::string> DefaultWordsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/vantole/words";
  const char* home = std::getenv("HOME");
  // Unlike XDG_CONFIG_HOME, HOME is not required to be absolute.
  if (home == nullptr || home[0] == '\0') return std::nullopt;
  return std::string(home) + "/.config/vantole/words";
}

}  // namespace vantole

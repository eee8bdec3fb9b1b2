/*
 * Copies a key's eight bytes back and cuts at the first zero, so key 0 gives an empty spelling.
 */
#include "scan/spelling_key.h"

namespace vantole {

Text SpellingOfKey(std::uint64_t key) {
  Text spelling(kMaxSpellingLetters, '\0');
  std::memcpy(spelling.data(), &key, kMaxSpellingLetters);
  if (const std::size_t end = spelling.find('\0'); end != Text::npos) spelling.resize(end);
  return spelling;
}

}  // namespace vantole

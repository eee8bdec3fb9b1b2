#include "check/chunk_cut.h"

#include <cstring>

#include "scan/phrase_end.h"

namespace vantole {

namespace {

// The offset of the last `byte` in text[from, end), or `end` when there is none.
std::size_t LastOf(std::string_view text, char byte, std::size_t from, std::size_t end) {
  const void* found = ::memrchr(text.data() + from, byte, end - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : end;
}

// Whether the line that ends just before `end` ends a phrase: it is empty, or its last byte
// EndsPhrase. `end` is past the line's last byte, so a line end or 0.
bool LineEndsPhrase(std::string_view text, std::size_t end) {
  if (end == 0) return false;  // the line may have begun in the chunk before
  const char last = text[end - 1];
  return last == '\n' || last == '\r' || EndsPhrase(static_cast<unsigned char>(last));
}

}  // namespace

std::size_t AfterLastPhraseEnd(std::string_view text, std::size_t reach) {
  const std::size_t stop = text.size() > reach ? text.size() - reach : 0;
  for (std::size_t i = text.size(); i-- > stop;) {
    const char c = text[i];
    if (IsCutBlank(c)) {
      if (i > 0 && EndsPhrase(static_cast<unsigned char>(text[i - 1]))) return i + 1;
    } else if (c == '\n') {
      if (LineEndsPhrase(text, i > 0 && text[i - 1] == '\r' ? i - 1 : i)) return i + 1;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] != '\n') {
      if (LineEndsPhrase(text, i)) return i + 1;
    }
  }
  return 0;
}

std::size_t AfterLastLineEnd(std::string_view text) {
  const std::size_t size = text.size();
  const std::size_t lf = LastOf(text, '\n', 0, size);
  const std::size_t after_lf = lf == size ? 0 : lf + 1;
  // A CR after the last LF is followed by none: it ends a line unless it is the last byte.
  if (size > after_lf + 1) {
    const std::size_t cr = LastOf(text, '\r', after_lf, size - 1);
    if (cr != size - 1) return cr + 1;
  }
  return after_lf;
}

std::size_t AfterLastBlank(std::string_view text) {
  const std::size_t space = LastOf(text, ' ', 0, text.size());
  const std::size_t from = space == text.size() ? 0 : space + 1;
  const std::size_t tab = LastOf(text, '\t', from, text.size());
  if (tab != text.size()) return tab + 1;
  return space == text.size() ? 0 : space + 1;
}

std::size_t CharacterBoundary(std::string_view text) {
  std::size_t end = text.size();
  for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80;
       ++k)
    --end;
  if (end > 0 && static_cast<unsigned char>(text[end - 1]) >= 0xC0) return end - 1;
  return text.size();
}

}  // namespace vantole

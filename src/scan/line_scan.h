// Splitting one line of text into the syllables that the checker judges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scan/char_class.h"
#include "scan/letter_stores.h"
#include "scan/token_memo.h"
#include "text/text.h"

namespace vantole {

// A syllable of a scanned line. Its letters stay in the ScannedLine's stores until a later scan
// that does not keep them (LetterStores::KeepFrom) writes over them.
struct ScannedSyllable {
  // Of scalars, which the scan's emplace_back stores straight into their places.
  ScannedSyllable(const char* written_at, const char* folded_at, const char* key_at,
                  std::size_t letters, std::uint64_t key_bits, std::size_t at_column,
                  bool is_joined, bool is_marked, std::size_t first_byte, std::size_t past_bytes,
                  MemoisedToken* memo_slot)
      : written(written_at, letters),
        folded(folded_at, letters),
        key(key_at, letters),
        spelling_key(key_bits),
        column(at_column),
        joined(is_joined),
        marked(is_marked),
        begin(first_byte),
        end(past_bytes),
        memo(memo_slot) {}

  TextView written;  // DisplayCharset, as written
  TextView folded;   // the same in lower case
  // That with its tone placed as the index keeps it (PlaceKeyIn): the folded letters themselves
  // unless the placement moves the tone.
  TextView key;
  std::uint64_t spelling_key;  // the key's SpellingKeyOf, as the spelling tables are asked
  std::size_t column;          // 1-based, in characters of the line
  // Nothing but blanks or one joiner (a hyphen or an underscore) since the previous syllable of the
  // line; for the line's first syllable, nothing but blanks since the line's start.
  bool joined;
  bool marked;        // a letter carries hỏi or ngã
  std::size_t begin;  // offsets of its first byte and past its last in the line as written
  std::size_t end;
  // Its token's slot in the line's memo, or nullptr, until the next line's scan; a later token
  // of the line may take the slot, which its `folded` then tells.
  MemoisedToken* memo;
};

// The payload of the syllable's spelling (its spelling_key), kept in its token's memo slot once
// `learn(spelling_key)` has given it. Without a slot, or when the slot holds another spelling (a
// later token took it, or the key is not the token's own letters), `learn` gives it every time.
template <MemoPayload Payload, typename Learn>
Payload PayloadOf(const ScannedSyllable& syllable, const Learn& learn) {
  MemoisedToken* const slot = syllable.memo;
  if (slot == nullptr || slot->folded != syllable.spelling_key) return learn(syllable.spelling_key);
  // Copied as bytes by memcpy, which the compilers make one load or store: the WebAssembly
  // build's libc++ has no std::bit_cast.
  if (!slot->payload_known) {
    const Payload learnt = learn(syllable.spelling_key);
    std::memcpy(&slot->payload, &learnt, sizeof learnt);
    slot->payload_known = true;
  }
  Payload payload;
  std::memcpy(static_cast<void*>(&payload), &slot->payload, sizeof payload);
  return payload;
}

// A line's syllables, and the scan's memory, which the scans of the lines after it reuse.
struct ScannedLine {
  std::vector<ScannedSyllable> syllables;
  bool blank = true;       // nothing but blanks
  bool open_end = false;   // ends in a syllable and blanks: the next line may continue it
  bool joined_end = true;  // the next token of the same line may continue the phrase
  // The offset of the line's first byte that starts no UTF-8 character; the line then gives no
  // syllable.
  std::optional<std::size_t> not_utf8;
  // The letters of the syllables as written, in lower case and as keys (for the few whose key
  // differs); a caller that keeps syllables of earlier lines says so (KeepFrom) before a scan.
  LetterStores letters;
  // Working space, kept to spare allocations, for a line that needs composing: its characters,
  // one piece of it and that piece composed to NFC.
  std::vector<LineChar> chars;
  std::vector<LineChar> piece;
  std::string composed;
  // The tokens of the lines scanned so far.
  TokenMemo memo;
};

// Scans `line` (no line end; see not_utf8), composed to NFC, into `out`; columns count the
// characters of the composed line. Syllables are the runs of
// DisplayCharset letters inside blank-separated tokens; tokens that are URLs, e-mail addresses
// or code give none, and letters of other alphabets end a phrase like punctuation does.
// `line` may also be a piece of a line, cut after a blank: `resume` is then the state that the
// scan of the line so far ended in.
struct LineResume {
  bool joined = true;  // the next token may continue the phrase
  bool blank = true;   // the line so far holds nothing but blanks
};
void ScanLine(std::string_view line, ScannedLine& out, LineResume resume = {});

}  // namespace vantole

#include "scan/line_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "scan/spelling_key.h"
#include "scan/token_memo.h"
#include "text/nfc.h"
#include "text/tone_placement.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// The room a scan of a line of `line_bytes` bytes needs in the letter stores: a line has no more
// letters than bytes, and a memoised token is copied whole.
std::size_t LetterRoomFor(std::size_t line_bytes) {
  return line_bytes + kMemoTokenBytes;
}

bool IsWordChar(CharClass kind) {
  return IsLetterKind(kind) || kind == CharClass::kDigit;
}

// What TakePlainLetters found.
struct PlainLetters {
  const unsigned char* stop;  // the first byte past the letters; nullptr: not a plain word
  std::size_t letters;
  std::uint64_t key;  // the letters' SpellingKeyOf
  bool camel;         // a capital follows a small letter
  bool marked;        // a letter carries hỏi or ngã
};

// Reads the DisplayCharset letters from `p` on into `written` and, in lower case, `folded`, up
// to the first other character. Vietnamese letters are ASCII, two bytes below U+0300, or three
// from U+1EA0 to U+1EF9; any other character but ASCII, or a malformed one, is the character
// scan's. Apart, with few values live, so that they all stay in registers.
PlainLetters TakePlainLetters(const unsigned char* p, const unsigned char* const end,
                              char* const written, char* const folded) {
  const CharInfo* const tabulated = TabulatedChars().data();
  const auto continuation = [](unsigned char b) { return (b & 0xC0) == 0x80; };
  std::size_t letters = 0;
  std::uint64_t key = 0;
  bool small = false;
  bool camel = false;
  bool marked = false;
  while (p < end) {
    const unsigned char byte = *p;
    std::size_t index = byte;
    std::size_t length = 1;
    if (byte >= 0x80) {
      if (byte >= 0xC2 && byte < 0xCC && p + 1 < end && continuation(p[1])) {
        index = (byte & 0x1Fu) << 6 | (p[1] & 0x3Fu);
        length = 2;
      } else if (byte == 0xE1 && p + 2 < end && (p[1] & 0xFE) == 0xBA && continuation(p[2])) {
        index = 0x1E00 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
        if (index < 0x1EA0 || index > 0x1EF9) return {};
        length = 3;
      } else {
        return {};
      }
    }
    const CharInfo c = tabulated[index];
    if (c.kind != CharClass::kLetter) break;
    // Without branches: these differ from letter to letter.
    camel |= c.upper & small;
    small = !c.upper;
    marked |= c.hoi_or_nga;
    written[letters] = static_cast<char>(c.letter);
    folded[letters] = static_cast<char>(c.lower);
    key |= letters < kMaxSpellingLetters ? std::uint64_t{c.lower} << (8 * letters) : 0;
    ++letters;
    p += length;
  }
  return {p, letters, letters <= kMaxSpellingLetters ? key : 0, camel, marked};
}

// The token from `p` on, up to a blank or `end`, when it is letters of DisplayCharset alone,
// maybe followed by ASCII punctuation, as most tokens of prose are; the letters are written into
// `written` and `folded`.
PlainWord ScanPlainWord(const unsigned char* const p, const unsigned char* const end,
                        char* const written, char* const folded) {
  const PlainLetters word = TakePlainLetters(p, end, written, folded);
  if (word.stop == nullptr || word.letters == 0 || word.camel) return {};
  const unsigned char* past = word.stop;
  for (; past < end; ++past) {
    if (*past >= 0x80) return {};
    const CharClass kind = TabulatedChars()[*past].kind;
    if (kind == CharClass::kBlank) break;
    if (IsWordChar(kind)) return {};
  }
  // A plain word of 256 bytes and more, which the memo never holds, is scanned in full.
  if (past - p > 255) return {};
  return {.size = static_cast<std::uint8_t>(past - p),
          .letter_bytes = static_cast<std::uint8_t>(word.stop - p),
          .letters = static_cast<std::uint8_t>(word.letters),
          .marked = word.marked,
          .may_place_tone = MayPlaceTone(TextView(folded, word.letters)),
          .key = word.key};
}

// Splits the characters of a line, handed over one at a time, into syllables: the runs of
// DisplayCharset letters inside blank-separated tokens. A token's core runs from its first to
// its last letter or digit; a core that holds other characters than letters, digits, joiners and
// partings (char_class.h), letters run into digits or a capital after a small letter is a URL, an
// address or code, and gives no syllable. The syllables of a token are added as they end and taken
// back when the token turns out to be such.
class SyllableSplitter {
 public:
  SyllableSplitter(ScannedLine& out, LetterStores::Room room, LineResume resume)
      : out_(out),
        joined_(resume.joined),
        written_(room.written),
        folded_(room.folded),
        key_(room.key) {
    out_.syllables.clear();
    out_.blank = resume.blank;
  }

  void Add(CharInfo c, std::size_t byte) {
    if (c.kind == CharClass::kBlank) return AddBlank(byte);
    ++column_;
    // Most characters go on with a syllable.
    if (c.kind == CharClass::kLetter && in_run_ && !abstained_) {
      if (c.upper && previous_small_) {
        abstained_ = true;
        return;
      }
      previous_small_ = !c.upper;
      AddLetter(c);
      return;
    }
    const CharClass kind = c.kind;
    if (!in_token_) StartToken();
    if (abstained_) return;
    if (!IsWordChar(kind)) {
      EndRun(byte);
      if (!in_core_) {
        leading_ = true;
      } else {
        ++pending_;
        pending_other_ = pending_other_ || kind == CharClass::kOther;
        pending_joiner_ = kind == CharClass::kJoiner;
      }
      previous_ = kind;
      previous_small_ = false;
      return;
    }
    AddWordChar(c, byte);
  }

  // Takes the token at `from`, the start of a token, when it is a plain word (ScanPlainWord);
  // returns the offset past it, or `from` when the token needs the character-by-character scan.
  std::size_t TakePlainWord(std::string_view line, std::size_t from) {
    const auto* const p = reinterpret_cast<const unsigned char*>(line.data()) + from;
    const unsigned char* const end =
        reinterpret_cast<const unsigned char*>(line.data()) + line.size();
    char* const written = written_ + stored_;
    char* const folded = folded_ + stored_;
    const std::uint64_t bytes = from == ahead_at_ && ahead_ != 0 ? ahead_ : TokenBytesAt(p, end);
    const std::optional<std::uint64_t> token = MemoToken(bytes, p, end);
    if (!token) return TakeWord(ScanPlainWord(p, end, written, folded), from, nullptr);
    // The next token's slot asked for while this one is scanned.
    if (const std::size_t next = MemoTokenSize(bytes) + 1; next < line.size() - from) {
      ahead_at_ = from + next;
      ahead_ = TokenBytesAt(p + next, end);
      out_.memo.Prefetch(ahead_);
    }
    MemoisedToken& memo = out_.memo.SlotFor(*token);
    if (memo.token == *token) {
      Recall(memo, written, folded);
    } else {
      memo = Remembered(*token, ScanPlainWord(p, end, written, folded), written);
    }
    return TakeWord(memo.Word(), from, &memo);
  }

  bool InToken() const { return in_token_; }

  // Add for a blank, the commonest character after a letter.
  void AddBlank(std::size_t byte) {
    ++column_;
    if (in_token_) EndToken(byte);
  }

  void EndLine(std::size_t line_bytes) {
    if (in_token_) EndToken(line_bytes);
    out_.letters.Took(stored_);
    out_.joined_end = joined_;
    out_.open_end = !out_.blank && joined_;
  }

 private:
  // Adds the plain word at `from` whose letters are the next in the letter stores, `memo` being
  // its token's slot in the memo if it has one.
  std::size_t TakeWord(const PlainWord& word, std::size_t from, MemoisedToken* memo) {
    if (word.size == 0) return from;
    out_.blank = false;
    Emit(word.letters, word.marked, column_ + 1, from, from + word.letter_bytes, word.key,
         word.may_place_tone, memo);
    joined_ = word.letter_bytes == word.size;  // no punctuation after the letters
    column_ += word.letters + (word.size - word.letter_bytes);
    return from + word.size;
  }

  void StartToken() {
    in_token_ = true;
    in_core_ = abstained_ = leading_ = pending_other_ = previous_small_ = false;
    pending_ = 0;
    previous_ = CharClass::kBlank;
    token_syllables_ = out_.syllables.size();
    out_.blank = false;
  }

  void AddWordChar(CharInfo c, std::size_t byte) {
    const CharClass kind = c.kind;
    const bool is_letter = IsLetterKind(kind);
    if (!in_core_) {
      in_core_ = true;
      joined_ = joined_ && !leading_;
    } else {
      if (pending_other_ || (is_letter && previous_ == CharClass::kDigit) ||
          (!is_letter && IsLetterKind(previous_))) {
        abstained_ = true;
        return;
      }
      if (pending_ > 0) {
        // One joiner between letters keeps its two sides in one phrase (bản-đồ, ĐỊA_CHỈ); anything
        // else parts them.
        joined_ = joined_ && pending_ == 1 && pending_joiner_ && last_word_letter_ && is_letter;
        pending_ = 0;
      }
    }
    if (c.upper && previous_small_) {
      abstained_ = true;
      return;
    }
    previous_small_ = c.letter != 0 && !c.upper;
    previous_ = kind;
    last_word_letter_ = is_letter;
    if (!is_letter) {
      EndRun(byte);
      joined_ = false;
      return;
    }
    if (!in_run_) {
      in_run_ = true;
      foreign_ = marked_ = false;
      run_begin_ = byte;
      run_column_ = column_;
      run_size_ = 0;
    }
    if (kind == CharClass::kForeignLetter) {
      foreign_ = true;
    } else {
      AddLetter(c);
    }
  }

  void AddLetter(CharInfo c) {
    marked_ = marked_ || c.hoi_or_nga;
    written_[stored_ + run_size_] = static_cast<char>(c.letter);
    folded_[stored_ + run_size_] = static_cast<char>(c.lower);
    ++run_size_;
  }

  void EndRun(std::size_t end) {
    if (!in_run_) return;
    in_run_ = false;
    if (foreign_) {
      joined_ = false;
      return;
    }
    const TextView folded(folded_ + stored_, run_size_);
    Emit(run_size_, marked_, run_column_, run_begin_, end, SpellingKeyOf(folded),
         MayPlaceTone(folded), nullptr);
    joined_ = true;
  }

  // Adds the syllable whose `size` letters are the next in the letter stores, `folded_key` and
  // `may_place_tone` being their lower case's SpellingKeyOf and MayPlaceTone, and `memo` their
  // token's slot in the memo, if any. Told, not asked of the letters just stored: reading them
  // back waited for the stores.
  void Emit(std::size_t size, bool marked, std::size_t column, std::size_t begin, std::size_t end,
            std::uint64_t folded_key, bool may_place_tone, MemoisedToken* memo) {
    const TextView folded(folded_ + stored_, size);
    TextView key = folded;
    if (may_place_tone) {
      char* const placed = key_ + stored_;
      std::copy(folded.begin(), folded.end(), placed);
      PlaceKeyIn(std::span(placed, size));
      key = TextView(placed, size);
      folded_key = SpellingKeyOf(key);
    }
    out_.syllables.emplace_back(written_ + stored_, folded.data(), key.data(), size, folded_key,
                                column, joined_, marked, begin, end, memo);
    stored_ += size;
  }

  void EndToken(std::size_t end) {
    in_token_ = false;
    if (abstained_) {
      in_run_ = false;
      out_.syllables.erase(out_.syllables.begin() + static_cast<std::ptrdiff_t>(token_syllables_),
                           out_.syllables.end());
      joined_ = false;
      return;
    }
    if (!in_core_) {
      joined_ = false;
      return;
    }
    EndRun(end);
    joined_ = joined_ && pending_ == 0;
  }

  ScannedLine& out_;
  // The TokenBytesAt of the token after the last memoised one, and its offset.
  std::size_t ahead_at_ = 0;
  std::uint64_t ahead_ = 0;
  bool joined_;             // the next syllable may continue the phrase
  std::size_t column_ = 0;  // characters so far
  // The token being read.
  bool in_token_ = false;
  bool in_core_ = false;  // a letter or digit came
  bool abstained_ = false;
  bool leading_ = false;  // punctuation came before the core
  std::size_t token_syllables_ = 0;
  // Characters that are neither letters nor digits since the core's last letter or digit: they
  // are inside the core only if another one follows.
  std::size_t pending_ = 0;
  bool pending_other_ = false;
  bool pending_joiner_ = false;  // the last of them is a joiner
  CharClass previous_ = CharClass::kBlank;
  bool previous_small_ = false;
  bool last_word_letter_ = false;  // the core's last letter or digit is a letter
  // The run of letters being read.
  bool in_run_ = false;
  bool foreign_ = false;
  bool marked_ = false;
  std::size_t run_begin_ = 0;
  std::size_t run_column_ = 0;
  // The room in the letter stores for the line, and how many letters of it the syllables so far
  // hold.
  char* written_;
  char* folded_;
  char* key_;
  std::size_t stored_ = 0;
  std::size_t run_size_ = 0;  // letters of the run being read
};

// Composes `line` to NFC into out.chars piece by piece, a piece being a starter and the marks
// after it, so that every composed character keeps the offset of the bytes it came from.
void DecodeComposed(std::string_view line, ScannedLine& out) {
  out.chars.clear();
  for (std::size_t start = 0; start < line.size();) {
    std::size_t end = start + DecodeUtf8(line, start).length;
    for (Utf8Step step; end < line.size() && !IsStarter((step = DecodeUtf8(line, end)).character);)
      end += step.length;
    // The line was decoded as UTF-8 before, so there is always a composed form.
    out.composed = ToNfc(line.substr(start, end - start)).value();
    DecodeChars(out.composed, out.piece);  // NFC of valid UTF-8 is valid UTF-8
    for (LineChar c : out.piece) {
      c.byte = start;
      out.chars.push_back(c);
    }
    start = end;
  }
}

// Marks the line as giving no syllable, its byte at `offset` being no UTF-8.
void NotUtf8(ScannedLine& out, std::size_t offset) {
  out.not_utf8 = offset;
  out.syllables.clear();
  out.blank = true;
  out.open_end = false;
}

// The scan of a line that is not all plainly composed: decoded whole, then composed.
void ScanDecomposed(std::string_view line, ScannedLine& out, LetterStores::Room room,
                    LineResume resume) {
  switch (DecodeChars(line, out.chars)) {
    case Decoded::kComposed:
      break;
    case Decoded::kNeedsComposing:
      DecodeComposed(line, out);
      break;
    case Decoded::kNotUtf8:
      NotUtf8(out, out.chars.back().byte);
      return;
  }
  SyllableSplitter splitter(out, room, resume);
  for (const LineChar& c : out.chars) splitter.Add(InfoOf(c.character), c.byte);
  splitter.EndLine(line.size());
}

}  // namespace

void ScanLine(std::string_view line, ScannedLine& out, LineResume resume) {
  out.not_utf8.reset();
  // The slots of the last line's syllables are let go with them.
  out.memo.GrowWhenFull();
  const LetterStores::Room room = out.letters.RoomFor(LetterRoomFor(line.size()));
  // One pass over the bytes, each character classed as it is decoded; a character that NFC
  // might change sends the line to the slower scan that composes it.
  const std::array<CharInfo, kTabulatedChars>& tabulated = TabulatedChars();
  SyllableSplitter splitter(out, room, resume);
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte == ' ') {
      splitter.AddBlank(i);
      ++i;
      continue;
    }
    if (!splitter.InToken()) {
      if (const std::size_t past = splitter.TakePlainWord(line, i); past != i) {
        i = past;
        continue;
      }
    }
    if (byte < 0x80) {
      splitter.Add(tabulated[byte], i);
      ++i;
      continue;
    }
    const Utf8Step step = DecodeUtf8(line, i);
    if (step.character == kInvalidUtf8) return NotUtf8(out, i);
    if (!IsPlainlyComposed(step.character)) return ScanDecomposed(line, out, room, resume);
    splitter.Add(InfoOf(step.character), i);
    i += step.length;
  }
  splitter.EndLine(line.size());
}

}  // namespace vantole

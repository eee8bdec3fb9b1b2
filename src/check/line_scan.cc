#include "check/line_scan.h"

#include "check/abstain.h"
#include "check/letter_codes.h"
#include "text/nfc.h"
#include "text/utf8.h"

namespace vantole {

namespace {

bool IsWordChar(CharClass kind) {
  return IsLetterKind(kind) || kind == CharClass::kDigit;
}

// Adds the syllables of the token chars[begin, end); `joined` tells whether the token may
// continue the phrase of the previous one. Returns whether the next token may continue it.
bool ScanToken(std::size_t begin, std::size_t end, bool joined, std::size_t line_bytes,
               ScannedLine& out) {
  const std::vector<LineChar>& chars = out.chars;
  const auto byte_at = [&](std::size_t k) { return k < chars.size() ? chars[k].byte : line_bytes; };
  const LetterCodes& letters = Letters();
  std::size_t core_begin = begin;
  while (core_begin < end && !IsWordChar(chars[core_begin].kind)) ++core_begin;
  std::size_t core_end = end;
  while (core_end > core_begin && !IsWordChar(chars[core_end - 1].kind)) --core_end;
  if (core_begin == core_end) return false;
  if (IsAbstainedToken(std::span(chars).subspan(core_begin, core_end - core_begin))) return false;
  joined = joined && core_begin == begin;
  for (std::size_t i = core_begin; i < core_end;) {
    if (!IsLetterKind(chars[i].kind)) {
      // One hyphen between letters keeps its two sides in one phrase (bản-đồ); anything else
      // parts them.
      joined = joined && chars[i].kind == CharClass::kHyphen && IsLetterKind(chars[i - 1].kind) &&
               IsLetterKind(chars[i + 1].kind);
      ++i;
      continue;
    }
    std::size_t run_end = i;
    bool foreign = false;
    for (; run_end < core_end && IsLetterKind(chars[run_end].kind); ++run_end) {
      foreign = foreign || chars[run_end].kind == CharClass::kForeignLetter;
    }
    if (foreign) {
      joined = false;
    } else {
      ScannedSyllable& syllable = out.syllables.emplace_back(
          ScannedSyllable{Text(run_end - i, '\0'), Text(run_end - i, '\0'), i + 1, joined,
                          chars[i].byte, byte_at(run_end)});
      for (std::size_t k = i; k < run_end; ++k) {
        syllable.written[k - i] = static_cast<char>(chars[k].letter);
        syllable.folded[k - i] = static_cast<char>(letters.lower[chars[k].letter]);
      }
      joined = true;
    }
    i = run_end;
  }
  return joined && core_end == end;
}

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

}  // namespace

void ScanLine(std::string_view line, ScannedLine& out, LineResume resume) {
  out.syllables.clear();
  out.not_utf8.reset();
  switch (DecodeChars(line, out.chars)) {
    case Decoded::kComposed:
      break;
    case Decoded::kNeedsComposing:
      DecodeComposed(line, out);
      break;
    case Decoded::kNotUtf8:
      out.not_utf8 = out.chars.back().byte;
      out.chars.clear();
      out.blank = true;
      out.open_end = false;
      return;
  }
  out.blank = resume.blank;
  bool joined = resume.joined;
  for (std::size_t i = 0; i < out.chars.size();) {
    if (out.chars[i].kind == CharClass::kBlank) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < out.chars.size() && out.chars[end].kind != CharClass::kBlank) ++end;
    out.blank = false;
    joined = ScanToken(i, end, joined, line.size(), out);
    i = end;
  }
  out.joined_end = joined;
  out.open_end = !out.blank && joined;
}

}  // namespace vantole

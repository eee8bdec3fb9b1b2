#include "check/line_scan.h"

#include "check/abstain.h"
#include "check/letter_codes.h"
#include "text/nfc.h"

namespace vantole {

namespace {

bool IsWordChar(CharClass kind) {
  return IsLetterKind(kind) || kind == CharClass::kDigit;
}

// Adds the syllables of the token chars[begin, end); `joined` tells whether the token may
// continue the phrase of the previous one. Returns whether the next token may continue it.
bool ScanToken(std::size_t begin, std::size_t end, bool joined, ScannedLine& out) {
  const std::vector<LineChar>& chars = out.chars;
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
          ScannedSyllable{Text(run_end - i, '\0'), Text(run_end - i, '\0'), i + 1, joined});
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

}  // namespace

void ScanLine(std::string_view line, ScannedLine& out) {
  out.syllables.clear();
  if (!DecodeChars(line, out.chars)) {
    // The text was checked as UTF-8 before, so there is always a composed form.
    out.composed = ToNfc(line).value();
    DecodeChars(out.composed, out.chars);
  }
  out.blank = true;
  bool joined = true;
  for (std::size_t i = 0; i < out.chars.size();) {
    if (out.chars[i].kind == CharClass::kBlank) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < out.chars.size() && out.chars[end].kind != CharClass::kBlank) ++end;
    out.blank = false;
    joined = ScanToken(i, end, joined, out);
    i = end;
  }
  out.open_end = !out.blank && joined;
}

}  // namespace vantole

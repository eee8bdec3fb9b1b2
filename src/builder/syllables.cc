/*
 * Turns UTF-8 into lists of syllables, refusing input that does not fit rather than repairing it.
 * GlossesOf drops bracketed text, cuts the rest at commas and hands each part to SyllablesOf,
 * which composes to NFC first so that a letter and its separate accent convert as one. A single
 * refused part empties the whole result.
 */
#include "builder/syllables.h"

#include "text/letters.h"
#include "text/nfc.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// The text without what stands between [ and ] or ( and ): remarks on usage, not meaning.
std::string WithoutBrackets(std::string_view text) {
  std::string kept;
  int depth = 0;
  for (const char c : text) {
    if (c == '[' || c == '(') {
      ++depth;
    } else if ((c == ']' || c == ')') && depth > 0) {
      --depth;
    } else if (depth == 0) {
      // A closing bracket with none open is kept here, and SyllablesOf then refuses its part.
      kept += c;
    }
  }
  return kept;
}

}  // namespace

std::optional<Syllables> SyllablesOf(std::string_view utf8) {
  const std::optional<std::string> composed = ToNfc(utf8);
  if (!composed) return std::nullopt;
  const std::optional<Text> text = FromUtf8(*composed);
  if (!text || text->empty()) return std::nullopt;
  Syllables syllables(1);
  for (const char c : *text) {
    if (c == ' ') {
      // An empty syllable here means a leading or doubled blank; a trailing one is caught after
      // the loop.
      if (syllables.back().empty()) return std::nullopt;
      syllables.emplace_back();
    } else if (IsLowerLetter(static_cast<Code>(c)) &&
               syllables.back().size() < kMaxSyllableLetters) {
      syllables.back() += c;
    } else {
      return std::nullopt;
    }
  }
  if (syllables.back().empty()) return std::nullopt;
  return syllables;
}

std::vector<Syllables> GlossesOf(std::string_view definition) {
  std::vector<Syllables> glosses;
  std::size_t syllables = 0;
  std::string part;
  // The added comma ends the last part, so the loop needs no flush afterwards.
  const std::string text = WithoutBrackets(definition) + ',';
  for (const char c : text) {
    if (c != ',') {
      // Blanks collapsed, so that what the brackets leave reads as single-spaced words.
      if (c != ' ' || (!part.empty() && part.back() != ' ')) part += c;
      continue;
    }
    if (!part.empty() && part.back() == ' ') part.pop_back();
    if (part.empty()) continue;
    std::optional<Syllables> gloss = SyllablesOf(part);
    if (!gloss) return {};
    syllables += gloss->size();
    glosses.push_back(std::move(*gloss));
    part.clear();
  }
  // The limit is on the sum over all glosses: parts of 2 and 3 syllables make 5, over 4, and give
  // none.
  if (syllables > kMaxGlossSyllables) return {};
  return glosses;
}

}  // namespace vantole

/*
 * Finds the dictionary compounds and phrases that a spelling makes with its neighbours, and spells
 * them out on demand. FindNearbyWords compares codes and keeps only flags and lengths;
 * ShownWordsOf turns these into text, so it needs the same window and `at`. A syllable's `joined`
 * ties it to the one before it, and no word is found across a gap.
 */
#include "check/nearby_words.h"

#include <algorithm>

namespace vantole {

namespace {

// False past the end, so callers may test it before they read window[k].
bool Joined(std::span<const WindowSyllable> window, std::size_t k) {
  return k < window.size() && window[k].syllable.joined;
}

// Whether window[k] forms a compound of the dictionary with window[other], its neighbour on the
// far side from the judged syllable.
bool FormsWordBeyond(std::span<const WindowSyllable> window, std::size_t k, std::size_t other,
                     const EvidenceIndex& index) {
  if (other >= window.size()) return false;
  // The pair is read left to right on either side: k = 4 with other = 3 tests 3 and 4, k = 6 with
  // other = 7 tests 6 and 7.
  const std::size_t first = std::min(k, other);
  return Joined(window, first + 1) &&
         (index.HasCompound(window[first].code, window[first + 1].code) ||
          IsListedCompound(index.ReferenceText(), window[first].text_code,
                           window[first + 1].text_code));
}

}  // namespace

void FindNearbyWords(std::span<const WindowSyllable> window, std::size_t at, DictionaryCode code,
                     bool twin, const EvidenceIndex& index, NearbyWords& words) {
  if (!code) return;
  // `at > 0` and `at > 1` come first, as the indexes are unsigned and would wrap.
  words.before = at > 0 && Joined(window, at) && index.HasCompound(window[at - 1].code, code) &&
                 !(twin && at > 1 && FormsWordBeyond(window, at - 1, at - 2, index));
  words.after = Joined(window, at + 1) && index.HasCompound(code, window[at + 1].code) &&
                !(twin && FormsWordBeyond(window, at + 1, at + 2, index));
  for (const IndexedPhrase& phrase : index.PhrasesEndingIn(code)) {
    const std::size_t n = phrase.before.size();
    // A phrase with more syllables before its last than the window has before `at` can't match,
    // and `at - n` would wrap.
    if (n == 0 || n > at) continue;
    bool matches = true;
    for (std::size_t k = 0; k < n && matches; ++k) {
      const WindowSyllable& before = window[at - n + k];
      // With at = 3 and n = 2 this compares window[1] and window[2] and wants window[2] and
      // window[3] joined, so the last link reaches the judged syllable.
      matches = before.code == phrase.before[k] && window[at - n + k + 1].syllable.joined;
    }
    if (matches) words.phrases.push_back(n);
  }
}

std::vector<Text> ShownWordsOf(const NearbyWords& words, std::span<const WindowSyllable> window,
                               std::size_t at, TextView form) {
  // Neighbours come folded, but `form` is put in as given.
  const auto text_of = [&](std::size_t k) { return Text(window[k].syllable.folded); };
  std::vector<Text> shown;
  if (words.before) shown.push_back(text_of(at - 1) + ' ' + Text(form));
  if (words.after) shown.push_back(Text(form) + ' ' + text_of(at + 1));
  for (const std::size_t n : words.phrases) {
    Text phrase;
    for (std::size_t k = at - n; k < at; ++k) phrase += text_of(k) + ' ';
    shown.push_back(phrase + Text(form));
  }
  return shown;
}

}  // namespace vantole

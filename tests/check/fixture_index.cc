/*
 * Builds a small evidence index from literal phrases: syllables are turned into numeric codes,
 * entries are added under those codes, and FinishIndex runs once after the last entry.
 */
#include "fixture_index.h"

#include <stdexcept>
#include <vector>

#include "text/unicode.h"

namespace vantole {

namespace {

std::vector<IndexCode> CodesOf(EvidenceIndex& index, std::string_view words) {
  std::vector<IndexCode> codes;
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::optional<Text> syllable = FromUtf8(words.substr(0, blank));
    if (!syllable) throw std::invalid_argument("fixture syllable outside the character set");
    // Codes start at 1. A syllable seen before keeps its first code, because emplace leaves an
    // existing entry alone, so entries that share a syllable share its code.
    const auto [it, added] =
        index.codes.emplace(*syllable, static_cast<IndexCode>(index.codes.size() + 1));
    codes.push_back(it->second);
    words = blank == std::string_view::npos ? std::string_view{} : words.substr(blank + 1);
  }
  return codes;
}

}  // namespace

EvidenceIndex FixtureIndex(std::initializer_list<std::string_view> compounds,
                           std::initializer_list<std::string_view> phrases) {
  EvidenceIndex index;
  for (const std::string_view compound : compounds) {
    const std::vector<IndexCode> codes = CodesOf(index, compound);
    // Takes the first two syllables and ignores further ones; a compound must have at least two.
    AddEntry(index, IndexedKind::kHeadFirst, codes.at(0), std::span(codes).subspan(1, 1));
  }
  for (const std::string_view phrase : phrases) {
    std::vector<IndexCode> codes = CodesOf(index, phrase);
    // The last syllable is the key and those before it are the context, so a phrase must not be
    // empty.
    const IndexCode last = codes.back();
    codes.pop_back();
    AddEntry(index, IndexedKind::kPhrase, last, codes);
  }
  FinishIndex(index);
  return index;
}

}  // namespace vantole

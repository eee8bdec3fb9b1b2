#include "support/fixture_index.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "builder/text_frequencies.h"
#include "scan/text_counts.h"
#include "text/unicode.h"

namespace vantole {

namespace {

std::vector<SyllableCode> CodesOf(EvidenceIndex& index, std::map<Text, SyllableCode>& known,
                                  std::string_view words) {
  std::vector<SyllableCode> codes;
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::optional<Text> syllable = FromUtf8(words.substr(0, blank));
    if (!syllable) throw std::invalid_argument("fixture syllable outside the character set");
    const auto [it, added] = known.emplace(*syllable, static_cast<SyllableCode>(known.size() + 1));
    if (added) AddSpelling(index.spellings, it->first, it->second);
    codes.push_back(it->second);
    words = blank == std::string_view::npos ? std::string_view{} : words.substr(blank + 1);
  }
  return codes;
}

template <class Words>
EvidenceIndex IndexOf(const Words& compounds, std::initializer_list<std::string_view> phrases) {
  EvidenceIndex index;
  std::map<Text, SyllableCode> known;
  for (const std::string_view compound : compounds) {
    const std::vector<SyllableCode> codes = CodesOf(index, known, compound);
    AddEntry(index, EntryKind::kHeadFirst, codes.at(0), std::span(codes).subspan(1, 1));
  }
  for (const std::string_view phrase : phrases) {
    std::vector<SyllableCode> codes = CodesOf(index, known, phrase);
    const SyllableCode last = codes.back();
    codes.pop_back();
    AddEntry(index, EntryKind::kPhrase, last, codes);
  }
  FinishIndex(index);
  JoinSpellings(index);
  return index;
}

}  // namespace

EvidenceIndex FixtureIndex(std::initializer_list<std::string_view> compounds,
                           std::initializer_list<std::string_view> phrases) {
  return IndexOf(compounds, phrases);
}

EvidenceIndex FixtureIndex(std::span<const std::string> compounds,
                           std::initializer_list<std::string_view> phrases) {
  return IndexOf(compounds, phrases);
}

void AddFixtureText(EvidenceIndex& index, std::string_view utf8,
                    const std::vector<std::string>& words) {
  TextCounts counts;
  CountText(utf8, counts);
  AddCompounds(words, counts);
  index.text = IndexFrequencies(ToFrequencies(counts, "fixture"));
  JoinSpellings(index);
}

}  // namespace vantole

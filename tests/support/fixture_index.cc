/*
 * Builds an index from short word lists with EvidenceIndexBuilder, and a frequency index from
 * sample text by way of its serialized form. Both FixtureIndex overloads end in IndexOf, where
 * compounds and phrases share one builder and one syllable table, so a syllable keeps its code
 * across both lists. The result of FixtureText can be passed in as the index's reference text.
 */
#include "support/fixture_index.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "builder/text_frequencies.h"
#include "check/evidence_index_builder.h"
#include "scan/text_counts.h"
#include "text/unicode.h"

namespace vantole {

namespace {

std::vector<DictionaryCode> CodesOf(EvidenceIndexBuilder& builder,
                                    std::map<Text, DictionaryCode>& known, std::string_view words) {
  std::vector<DictionaryCode> codes;
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::optional<Text> syllable = FromUtf8(words.substr(0, blank));
    if (!syllable) throw std::invalid_argument("fixture syllable outside the character set");
    // Codes count up from 1 in order of first appearance, and emplace leaves a known syllable's
    // code alone: "a b a" gives 1, 2, 1, with two spellings added.
    const auto [it, added] =
        known.emplace(*syllable, DictionaryCode{static_cast<SyllableCode>(known.size() + 1)});
    if (added) builder.AddSpelling(it->first, it->second);
    codes.push_back(it->second);
    // The last syllable has no blank after it; npos + 1 would wrap to 0 and read it again forever.
    words = blank == std::string_view::npos ? std::string_view{} : words.substr(blank + 1);
  }
  return codes;
}

template <class Words>
EvidenceIndex IndexOf(const Words& compounds, std::initializer_list<std::string_view> phrases,
                      TextFrequencyIndex text) {
  EvidenceIndexBuilder builder;
  std::map<Text, DictionaryCode> known;
  for (const std::string_view compound : compounds) {
    const std::vector<DictionaryCode> codes = CodesOf(builder, known, compound);
    // Needs two syllables: at(0) throws on an empty compound, and subspan(1, 1) must find a
    // second.
    builder.AddEntry(EntryKind::kHeadFirst, codes.at(0), std::span(codes).subspan(1, 1));
  }
  for (const std::string_view phrase : phrases) {
    std::vector<DictionaryCode> codes = CodesOf(builder, known, phrase);
    // A phrase is filed under its last syllable, with those before it as the list: codes 1, 2, 3
    // become 3 with {1, 2}. It must not be empty, since back() needs an element.
    const DictionaryCode last = codes.back();
    codes.pop_back();
    builder.AddEntry(EntryKind::kPhrase, last, codes);
  }
  return std::move(builder).Build(std::move(text));
}

}  // namespace

EvidenceIndex FixtureIndex(std::initializer_list<std::string_view> compounds,
                           std::initializer_list<std::string_view> phrases,
                           TextFrequencyIndex text) {
  return IndexOf(compounds, phrases, std::move(text));
}

EvidenceIndex FixtureIndex(std::span<const std::string> compounds,
                           std::initializer_list<std::string_view> phrases,
                           TextFrequencyIndex text) {
  return IndexOf(compounds, phrases, std::move(text));
}

TextFrequencyIndex FixtureText(std::string_view utf8, const std::vector<std::string>& words) {
  TextCounts counts;
  CountText(utf8, counts);
  AddCompounds(words, counts);
  std::string damage;
  const auto bytes =
      std::make_shared<const std::string>(SerializeFrequencies(ToFrequencies(counts, "fixture")));
  std::optional<FrequencyTables> tables = ParseFrequencies(*bytes, bytes, damage);
  if (!tables) throw std::logic_error("the fixture's frequencies: " + damage);
  return IndexFrequencies(std::move(*tables));
}

}  // namespace vantole

/*
 * Turns the chosen content from text into syllable codes in two passes. The first collects the
 * rhymes of the heads, phrases, glosses and lists in a sorted set, and the second numbers them and
 * codes the same syllables head by head. The passes must cover the same lists: a syllable whose
 * rhyme was not collected makes at() throw.
 */
#include "builder/coded_content.h"

#include <map>
#include <set>

#include "builder/source_error.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

// A syllable's code joins its initial class with the number of its rhyme, which is what
// SplitInitial leaves after the initial.
class SyllableCoder {
 public:
  explicit SyllableCoder(const std::set<Text>& rhymes) {
    int index = 0;
    // Numbers follow the set's order and start at 1, not 0.
    for (const Text& rhyme : rhymes) index_[rhyme] = ++index;
  }
  SyllableCode operator()(const Text& syllable) const {
    const SplitSyllable split = SplitInitial(syllable);
    const int index = index_.at(Text(split.rest));
    return MakeSyllableCode(split.initial_class, index);
  }
  std::vector<SyllableCode> operator()(const Syllables& syllables) const {
    std::vector<SyllableCode> codes;
    for (const Text& syllable : syllables) codes.push_back((*this)(syllable));
    return codes;
  }

 private:
  std::map<Text, int> index_;
};

void AddRhymes(const Syllables& syllables, std::set<Text>& rhymes) {
  for (const Text& syllable : syllables) rhymes.emplace(SplitInitial(syllable).rest);
}

// Lists longer than an entry holds go into several entries of the same kind.
void AddLists(EntryKind kind, SyllableCode head, const std::vector<SyllableCode>& listed,
              std::vector<DataEntry>& entries) {
  // With a limit of 3, seven codes would give the slices 0-3, 3-6 and 6-7. An empty list adds no
  // entry.
  for (std::size_t at = 0; at < listed.size(); at += kMaxListedCount) {
    const auto end =
        listed.begin() + static_cast<std::ptrdiff_t>(std::min(listed.size(), at + kMaxListedCount));
    entries.push_back({kind, head, {listed.begin() + static_cast<std::ptrdiff_t>(at), end}});
  }
}

}  // namespace

CodedContent EncodeContent(const Content& content) {
  std::set<Text> rhymes;
  for (const auto& [head, held] : content) {
    AddRhymes({head}, rhymes);
    for (const Syllables& phrase : held.phrases) AddRhymes(phrase, rhymes);
    for (const Syllables& gloss : held.glosses) AddRhymes(gloss, rhymes);
    AddRhymes(held.first, rhymes);
    AddRhymes(held.last, rhymes);
  }
  if (rhymes.size() > kMaxRhymeCount) {
    throw SourceError("the words need " + std::to_string(rhymes.size()) + " rhymes, more than " +
                      std::to_string(kMaxRhymeCount));
  }
  const SyllableCoder code(rhymes);
  // Copied from the same set that numbered the rhymes, so position n of the table holds the rhyme
  // numbered n + 1.
  CodedContent coded{{rhymes.begin(), rhymes.end()}, {}};
  for (const auto& [head, held] : content) {
    // The next emplace_back may move the elements, so this reference is good for one round of the
    // loop.
    HeadEntries& out = coded.heads.emplace_back(HeadEntries{head, {}});
    const SyllableCode head_code = code(head);
    for (const Syllables& phrase : held.phrases) {
      out.entries.push_back({EntryKind::kPhrase, head_code, code(phrase)});
    }
    for (const Syllables& gloss : held.glosses) {
      out.entries.push_back({EntryKind::kGloss, head_code, code(gloss)});
    }
    AddLists(EntryKind::kHeadFirst, head_code, code(held.first), out.entries);
    AddLists(EntryKind::kHeadLast, head_code, code(held.last), out.entries);
    // A word with nothing to list still has its entry, which the listing shows as the word alone.
    if (out.entries.empty()) out.entries.push_back({EntryKind::kHeadFirst, head_code, {}});
  }
  return coded;
}

}  // namespace vantole

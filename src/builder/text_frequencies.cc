#include "builder/text_frequencies.h"

#include <cstdint>
#include <map>
#include <utility>

namespace vantole {

TextFrequencies ToFrequencies(const TextCounts& counts, std::string sources) {
  TextFrequencies out;
  out.sources = std::move(sources);
  std::map<TextView, std::uint32_t> index_of;
  for (const auto& [syllable, count] : counts.syllables) {
    index_of[syllable] = static_cast<std::uint32_t>(out.syllables.size());
    out.syllables.push_back(syllable);
    out.counts.push_back(count);
  }
  for (const auto& [pair, count] : counts.pairs) {
    out.pairs.push_back({index_of.at(pair.first), index_of.at(pair.second), count});
  }
  for (const auto& [first, second] : counts.compounds) {
    out.compounds.emplace_back(index_of.at(first), index_of.at(second));
  }
  return out;
}

}  // namespace vantole

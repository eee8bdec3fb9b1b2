#include "builder/text_frequencies.h"

#include <cstdint>
#include <map>
#include <utility>

namespace vantole {

namespace {

// A syllable on more than this share of the lines is everywhere, and says nothing of what a phrase
// is about: "của", "và", "các". On the held-out groups of bench/accuracy --tune anything from 0.2%
// to 0.4% gave the same false alarms, 0.5% raised them, and 0.1% left too few to count.
constexpr double kEverywhereShare = 0.003;
// A syllable seen once near a form is no evidence of what the form's phrases are about.
constexpr std::uint32_t kKeptFrom = 2;

void AddNearby(const TextCounts& counts, const std::map<TextView, std::uint32_t>& index_of,
               TextFrequencies& out) {
  const double everywhere = kEverywhereShare * counts.lines;
  out.nearby_totals.assign(out.syllables.size(), 0);
  out.nearby_unkept.assign(out.syllables.size(), 0);
  for (const auto& [pair, count] : counts.nearby) {
    const auto lines = counts.lines_with.find(pair.second);
    if (lines != counts.lines_with.end() && lines->second > everywhere) continue;
    const std::uint32_t form = index_of.at(pair.first);
    out.nearby_totals[form] += count;
    if (count < kKeptFrom) {
      out.nearby_unkept[form] += count;
    } else {
      out.nearby.push_back({form, index_of.at(pair.second), count});
    }
  }
}

}  // namespace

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
  AddNearby(counts, index_of, out);
  return out;
}

}  // namespace vantole

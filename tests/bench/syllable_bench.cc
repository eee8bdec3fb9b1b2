// A syllable's code: its initial split off and its rhyme found in the rhyme table.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "bench/per_item.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

void BM_EncodeSyllable(benchmark::State& state) {
  const RhymeTable& rhymes = BenchDataFile().dictionary.rhymes;
  const std::vector<Text>& words = BenchSyllables();
  for (auto _ : state) {
    for (const Text& word : words) benchmark::DoNotOptimize(EncodeSyllable(rhymes, word));
  }
  state.counters["per_syllable"] = SecondsPerItem(words.size());
}
BENCHMARK(BM_EncodeSyllable)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vantole

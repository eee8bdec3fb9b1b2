// The lookup of Enter on the real dictionary, beside one plain pass over every block byte that
// prints nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/show_lookup.h"
#include "app/start_up.h"
#include "bench/bench_data.h"
#include "bench/per_item.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/quiet_host.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

// The least that a search of the blocks without the entry index could cost, as a yardstick for
// the lookup through it: each byte read once, as half of a 16-bit value compared with the code,
// with no regard for where entries begin.
int PlainPass(const BlockTable& blocks, SyllableCode code) {
  int matches = 0;
  for (const EntryBlock& block : Blocks(blocks)) {
    const std::vector<std::uint8_t>& bytes = block.bytes;
    for (std::size_t i = 1; i < bytes.size(); i += 2) {
      matches += BigEndian16(bytes[i - 1], bytes[i]) == code;
    }
  }
  return matches;
}

void BM_ShowLookup(benchmark::State& state) {
  Dictionary& dictionary = BenchDataFile().dictionary;
  const std::vector<Text>& words = BenchSyllables();
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetTextMode(3);
  SetQueryWindow();
  const std::uint64_t version_before = machine.screen.Version();
  for (auto _ : state) {
    for (const Text& word : words) {
      ShowLookup(dictionary, word);
      // The query loop forgets the rows of one result before the next.
      machine.screen.ForgetScrolledRows();
    }
  }
  const double lookups = static_cast<double>(state.iterations() * words.size());
  state.counters["per_lookup"] = SecondsPerItem(words.size());
  // Each code written and each cursor move changes the screen once.
  state.counters["screen_changes"] =
      static_cast<double>(machine.screen.Version() - version_before) / lookups;
}
BENCHMARK(BM_ShowLookup)->Unit(benchmark::kMillisecond);

void BM_PlainPass(benchmark::State& state) {
  const Dictionary& dictionary = BenchDataFile().dictionary;
  std::vector<SyllableCode> codes;
  for (const Text& word : BenchSyllables()) {
    codes.push_back(EncodeSyllable(dictionary.rhymes, word));
  }
  std::size_t block_bytes = 0;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) block_bytes += block.bytes.size();
  for (auto _ : state) {
    for (const SyllableCode code : codes)
      benchmark::DoNotOptimize(PlainPass(dictionary.blocks, code));
  }
  state.counters["per_pass"] = SecondsPerItem(codes.size());
  state.counters["block_bytes"] = static_cast<double>(block_bytes);
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vantole

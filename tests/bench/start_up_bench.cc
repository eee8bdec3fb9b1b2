// The load of the data file: fonts, rhymes and blocks into their tables, the checks that refuse a
// damaged file and the index of the entries that their walk makes.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "dict/data_file_reader.h"

namespace vantole {

namespace {

void BM_LoadDataFile(benchmark::State& state) {
  const std::string& path = BenchDataFilePath();
  for (auto _ : state) {
    LoadedDataFile loaded;
    const Damage damage = ReadDataFile(path, loaded);
    if (damage) {
      state.SkipWithError(damage->c_str());
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vantole

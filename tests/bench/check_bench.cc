// vantole-check's speed on a text of the dictionary's own definitions, beside hunspell's list of
// unknown words (hunspell -d vi_VN -l) on the same text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_data.h"
#include "builder/sources.h"
#include "check/check_data.h"
#include "check/checker.h"
#include "check/dictionary_index.h"
#include "dict/frequency_file.h"
#include "support/temp_dir.h"

namespace vantole {

namespace {

// The definitions, one a line, in a file of their own for the two programs; removed at exit.
struct BenchText {
  std::string text;
  TempDir folder;
  std::string path;

  BenchText() {
    for (const DefinedWord& word : ReadDefinitions(VANTOLE_BENCH_DEFINITIONS)) {
      for (const std::string& definition : word.definitions) text += definition + '\n';
    }
    path = folder.Write("definitions.txt", text);
  }
};

const BenchText& Text() {
  static const BenchText text;
  return text;
}

void RunCommand(benchmark::State& state, const std::string& command) {
  const std::string& text = Text().text;
  for (auto _ : state) {
    if (std::system(command.c_str()) == -1) {
      state.SkipWithError("the command could not be started");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_CheckText(benchmark::State& state) {
  const EvidenceIndex index = BuildEvidenceIndex(BenchDataFile().dictionary);
  const std::string& text = Text().text;
  std::size_t findings = 0;
  for (auto _ : state) {
    CheckText(text, index, {}, [&](const Finding&) { ++findings; });
  }
  benchmark::DoNotOptimize(findings);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckText)->Unit(benchmark::kMillisecond);

// What a check's start pays before its first syllable: the two files read and checked, the
// index left until needed.
void BM_LoadCheckData(benchmark::State& state) {
  for (auto _ : state) {
    CheckData data = LoadCheckData(BenchDataFilePath());
    if (!data.index) {
      state.SkipWithError(data.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LoadCheckData)->Unit(benchmark::kMicrosecond);

// What the first syllable of a text pays: the index of the dictionary and the companion file,
// read beforehand.
void BM_BuildEvidenceIndex(benchmark::State& state) {
  const FrequencyFileRead read = ReadFrequencyFile(CompanionPath(BenchDataFilePath()));
  if (!read.frequencies) {
    state.SkipWithError(read.error.c_str());
    return;
  }
  for (auto _ : state) {
    EvidenceIndex index =
        BuildEvidenceIndex(BenchDataFile().dictionary, IndexFrequencies(*read.frequencies));
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK(BM_BuildEvidenceIndex)->Unit(benchmark::kMicrosecond);

// The whole program, data file load and report included.
void BM_CheckProgram(benchmark::State& state) {
  RunCommand(state, std::string("'") + VANTOLE_CHECK_PROGRAM + "' --data '" + BenchDataFilePath() +
                        "' '" + Text().path + "' >/dev/null");
}
BENCHMARK(BM_CheckProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HunspellList(benchmark::State& state) {
  RunCommand(state, "hunspell -d vi_VN -l <'" + Text().path + "' >/dev/null");
}
BENCHMARK(BM_HunspellList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

}  // namespace vantole

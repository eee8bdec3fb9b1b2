/*
 * Loads the benchmarks' input on first use and hands out references to function-local statics, so
 * later calls read nothing again. The dictionary comes through ReadDataFile and the words through
 * CommonMarkedSyllables. A failure in either goes to Fail, which prints to standard error and
 * exits with 1.
 */
#include "bench/bench_data.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "bench/common_syllables.h"

namespace vantole {

namespace {

[[noreturn]] void Fail(const std::string& problem) {
  std::cerr << "vantole_bench: " << problem << "\n";
  std::exit(1);
}

}  // namespace

const std::string& BenchDataFilePath() {
  static const std::string path = VANTOLE_BENCH_DATA_FILE;
  return path;
}

LoadedDataFile& BenchDataFile() {
  static LoadedDataFile loaded = [] {
    LoadedDataFile file;
    if (const Damage damage = ReadDataFile(BenchDataFilePath(), file)) {
      Fail(BenchDataFilePath() + ": " + *damage);
    }
    return file;
  }();
  return loaded;
}

const std::vector<Text>& BenchSyllables() {
  static const std::vector<Text> syllables = [] {
    std::ifstream word_list(VANTOLE_BENCH_WORD_LIST);
    if (!word_list) Fail(std::string("cannot read ") + VANTOLE_BENCH_WORD_LIST);
    std::vector<Text> common = CommonMarkedSyllables(word_list, kCommonSyllableCount);
    // CommonMarkedSyllables returns a shorter list when the words run out, so the size is checked
    // here.
    if (common.size() < kCommonSyllableCount) Fail("the word list has too few marked syllables");
    return common;
  }();
  return syllables;
}

}  // namespace vantole

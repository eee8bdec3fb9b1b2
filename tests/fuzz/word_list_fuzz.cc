// Any bytes as a word list: read, then built into a data file. Every input must be read or
// refused with a SourceError, and what is read must build or be refused so.
#include <cstdint>
#include <string_view>

#include "build_fuzz_input.h"
#include "builder/sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  std::vector<std::string> words;
  try {
    words = ParseWordList(std::string_view(reinterpret_cast<const char*>(data), size), "words.txt");
  } catch (const SourceError&) {
    return 0;
  }
  BuildRefusingOnlyWithASourceError(words, {});
  return 0;
}

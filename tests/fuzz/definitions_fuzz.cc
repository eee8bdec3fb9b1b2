// Any bytes as the definitions file: read, then built into a data file. Every input must be read
// or refused with a SourceError, and what is read must build or be refused so.
#include <cstdint>
#include <string_view>

#include "build/sources.h"
#include "build_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  std::vector<DefinedWord> definitions;
  try {
    definitions = ParseDefinitions(std::string_view(reinterpret_cast<const char*>(data), size),
                                   "definitions.json");
  } catch (const SourceError&) {
    return 0;
  }
  std::vector<std::string> words;
  for (const DefinedWord& defined : definitions) words.push_back(defined.word);
  BuildRefusingOnlyWithASourceError(words, definitions);
  return 0;
}

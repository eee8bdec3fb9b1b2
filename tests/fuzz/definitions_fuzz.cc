// Any bytes as the definitions file: read, then built into a data file. Every input must be read
// or refused with a SourceError, as the running text's reading of it is, and what is read must
// build or be refused so.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "build_fuzz_input.h"
#include "builder/sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  bool texts_read = true;
  try {
    ParseSenseTexts(json, "definitions.json");
  } catch (const SourceError&) {
    texts_read = false;
  }
  std::vector<DefinedWord> definitions;
  try {
    definitions = ParseDefinitions(json, "definitions.json");
  } catch (const SourceError&) {
    if (texts_read) std::abort();  // both readings refuse the same files
    return 0;
  }
  if (!texts_read) std::abort();
  std::vector<std::string> words;
  for (const DefinedWord& defined : definitions) words.push_back(defined.word);
  BuildRefusingOnlyWithASourceError(words, definitions);
  return 0;
}

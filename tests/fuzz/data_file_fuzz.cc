// Any bytes after the two fonts as "vantole.dat": start-up, then lookups of marked, unmarked and
// empty words. Every input must end in a refusal, run-time error 100, or a run that F10 ends.
// The fonts are always whole: their bytes are never looked at, and the damaged-file sweep covers
// a file that ends inside them; here every mutation lands in the dictionary.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dict/data_file_format.h"
#include "robust/run_outcome.h"
#include "support/fixture_file.h"

namespace {

const std::string& Keys() {
  static const std::string keys = [] {
    std::string all;
    for (const std::string& lookup : vantole::WorkedExampleLookups()) all += lookup;
    return all + "<F10>";
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  std::string file(kFontSectionsBytes, '\0');
  file.append(reinterpret_cast<const char*>(data), size);
  if (Classify(RunProgram(AdapterKind::kVga, file, Keys())) == Outcome::kOther) std::abort();
  return 0;
}

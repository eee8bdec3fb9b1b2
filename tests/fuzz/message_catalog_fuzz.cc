// Any bytes as a message catalog: read, and each translation cleaned into running text. Every
// input must be read or refused with a SourceError.
#include <cstdint>
#include <string>
#include <string_view>

#include "builder/catalog_string.h"
#include "builder/message_catalog.h"
#include "builder/source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  try {
    for (const std::string& translation : ReadCatalogTranslations(
             std::string_view(reinterpret_cast<const char*>(data), size), "vi.mo")) {
      CleanCatalogString(translation);
    }
  } catch (const SourceError&) {
  }
  return 0;
}

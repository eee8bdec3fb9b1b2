// Any bytes as a document of each format: no crash, checkable text that is UTF-8, a map that
// stays inside the document and in order, and findings placed inside it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check/document/document_format.h"
#include "check/document_check.h"
#include "scan/utf8_validation.h"
#include "support/fixture_index.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  static const EvidenceIndex index = FixtureIndex({"mồ mả", "bản đồ", "sữa chua"});
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  if (FindInvalidUtf8(document)) return 0;
  for (const DocumentFormat format : {DocumentFormat::kText, DocumentFormat::kMarkdown,
                                      DocumentFormat::kHtml, DocumentFormat::kTex}) {
    const CheckableText checkable = ReadDocument(document, format);
    const std::string_view text = CheckedText(checkable);
    Require(!FindInvalidUtf8(text));
    for (std::size_t i = 0; i < checkable.pieces.size(); ++i) {
      const MappedPiece& piece = checkable.pieces[i];
      Require(piece.checked < text.size());
      Require(piece.original + piece.original_size <= document.size());
      if (i > 0) Require(piece.checked > checkable.pieces[i - 1].checked);
    }
    CheckDocument(document, format, index, {}, [&](const LocatedFinding& found) {
      Require(found.begin.offset <= found.end.offset && found.end.offset.value <= document.size());
    });
  }
  return 0;
}

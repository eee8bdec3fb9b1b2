/*
 * Reads the document into checkable text and runs the checker over that. Each finding passes
 * through one placer, which turns its place into one in the document, before `report` gets it.
 */
#include "check/document_check.h"

#include "check/checker.h"
#include "check/finding_placer.h"

namespace vantole {

void CheckDocument(std::string_view document, DocumentFormat format, const EvidenceIndex& index,
                   const OwnWords& own_words,
                   const std::function<void(const LocatedFinding&)>& report,
                   std::optional<TonePlacement> placement) {
  const CheckableText checkable = ReadDocument(document, format);
  FindingPlacer placer(document, checkable);
  CheckText(
      CheckedText(checkable), index, own_words,
      [&](const Finding& finding) { report(placer.Place(finding)); }, placement);
}

}  // namespace vantole

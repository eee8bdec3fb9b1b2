/*
 * Puts off making an index's tables until the first Prepare; std::call_once lets one thread make
 * them while others wait for it.
 */
#include "check/evidence_index.h"

#include <utility>

namespace vantole {

EvidenceIndex EvidenceIndex::MadeWhenNeeded(std::function<EvidenceIndex()> make) {
  EvidenceIndex index;
  index.pending_ = std::make_unique<Pending>();
  index.pending_->make = std::move(make);
  return index;
}

void EvidenceIndex::Prepare() const {
  if (!pending_) return;
  std::call_once(pending_->made, [this] { tables_ = std::move(pending_->make().tables_); });
}

}  // namespace vantole

// The checker's index of a loaded dictionary, made in one walk over its blocks.
#pragma once

#include "check/evidence_index.h"
#include "dict/dictionary.h"

namespace vantole {

EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary);

}  // namespace vantole

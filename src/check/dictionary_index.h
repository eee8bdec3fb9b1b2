// The checker's index of a loaded dictionary, made in one walk over its blocks.
#pragma once

#include "check/evidence_index.h"
#include "dict/dictionary.h"

namespace vantole {

// `text` is the reference text's counts, empty without a companion file.
EvidenceIndex BuildEvidenceIndex(const Dictionary& dictionary, TextFrequencyIndex text = {});

}  // namespace vantole

// vantole-check --lsp: the language server on standard input and output.
#pragma once

#include "check/evidence_index.h"
#include "check/word_list.h"

namespace vantole {

// Serves until the client says exit (0 after a shutdown, 1 without) or goes away (1).
int Serve(const EvidenceIndex& index, const OwnWords& own_words);

}  // namespace vantole

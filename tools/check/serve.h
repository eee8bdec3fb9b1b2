// vantole-check --lsp: the language server on standard input and output.
#pragma once

#include <string_view>

#include "check/evidence_index.h"
#include "check/lsp/language_server.h"

namespace vantole {

// Serves until the client says exit (0 after a shutdown, 1 without) or goes away (1); a failed
// read or write of the channel is told as `program`'s and ends it with 2.
int Serve(std::string_view program, const EvidenceIndex& index, ServerSettings settings);

}  // namespace vantole

// Checking one chunk of a streamed input: the rules that make it text, then the checker.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/checker.h"
#include "check/chunk_reader.h"
#include "check/finding.h"
#include "check/finding_placer.h"

namespace vantole {

// What a chunk leaves to the chunk that goes on with it.
struct CarriedPhrase {
  std::unique_ptr<TextChecker> checker;  // holding the phrase they share
  std::vector<PlacedSyllable> placed;    // its syllables not judged yet
};

struct ChunkChecked {
  std::string error;  // why the input is no text, said of its first such byte; empty for text
  // For the next chunk, when it goes on with this one and this one is text.
  std::optional<CarriedPhrase> carried;
  // The checker, free again: the phrase ended in the chunk.
  std::unique_ptr<TextChecker> spare;
};

// Checks `chunk` with `checker`, which holds the phrase that the chunk goes on with, if it
// does, `before` being the places of that phrase's syllables not judged yet. A byte order mark
// at the input's start is no part of the text; the line that holds the first byte that is no
// UTF-8, or NUL (the input is data, not text), is not checked, nor what follows it. Calls
// `report` for each finding in text order, placed in the input.
ChunkChecked CheckChunk(const Chunk& chunk, std::unique_ptr<TextChecker> checker,
                        std::vector<PlacedSyllable> before,
                        const std::function<void(const LocatedFinding&)>& report);

}  // namespace vantole

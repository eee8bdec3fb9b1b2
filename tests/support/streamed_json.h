// A text checked as a stream and checked whole, each printed as the JSON lines of its findings,
// for the tests that compare the two.
#pragma once

#include <string>
#include <string_view>

#include "check/evidence_index.h"
#include "check/stream_check.h"

namespace vantole {

// The fixture dictionary of the stream's tests, made anew, and made once for all.
EvidenceIndex MakeStreamFixtureIndex();
const EvidenceIndex& StreamFixtureIndex();

struct Streamed {
  std::string output;  // JSON lines, the file named "t"
  StreamOutcome outcome;
};

// What a StreamChecker of its own prints of the text of `descriptor`.
Streamed StreamJson(int descriptor, const StreamSettings& settings, const EvidenceIndex& index);
// What `checker` prints of it, with `own_words`.
Streamed StreamJson(StreamChecker& checker, int descriptor, const StreamSettings& settings,
                    const OwnWords& own_words);

// What the same text, checked whole as a plain document, prints.
std::string WholeJson(std::string_view text, const EvidenceIndex& index);

}  // namespace vantole

// Checking a text as it is read, chunk by chunk on several threads, its findings written in text
// order as soon as the chunks before them are done; memory stays that of two chunks and a token
// memo a thread.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/buffer_pool.h"
#include "check/evidence_index.h"
#include "check/finding_sink.h"
#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

struct StreamSettings {
  std::size_t threads = 1;
  std::size_t chunk_size = std::size_t{1} << 16;
  std::optional<TonePlacement> placement;  // a tone placed by the other rule is a finding too
};

struct StreamOutcome {
  bool found = false;
  std::string error;  // empty when all of the text was read and checked
};

// The threads to check the text of `descriptor` on when none are asked for: one a core (they read
// the text in turn), but on a machine of more than 8 cores one is left to the program that writes
// a pipe, which the checking threads would keep waiting.
std::size_t DefaultThreads(int descriptor);

class TextChecker;

// Checks texts one after another over one index, keeping for the next what a text needed: the
// buffers, and each thread's checker with its token memo, so that a run of many small files
// makes them once. A text that fits in one chunk is checked on the calling thread, as one job
// would be checked on a thread of its own, sparing the thread.
class StreamChecker {
 public:
  explicit StreamChecker(const EvidenceIndex& index);
  ~StreamChecker();
  StreamChecker(const StreamChecker&) = delete;
  StreamChecker& operator=(const StreamChecker&) = delete;

  // Checks the text read from `descriptor` until its end, handing the findings to `sink`. A
  // byte that is no UTF-8, a NUL byte (the input is data, not text), a failed read or a lack of
  // memory ends the check with `error` set; the findings before the line that holds the byte
  // have been written.
  StreamOutcome Check(int descriptor, const StreamSettings& settings, const OwnWords& own_words,
                      FindingSink& sink);

 private:
  const EvidenceIndex& index_;
  std::unique_ptr<BufferPool> pool_;  // made for the first text, again for more threads
  // Each thread's checker between phrases and texts, by the thread's number.
  std::vector<std::unique_ptr<TextChecker>> spares_;
};

}  // namespace vantole

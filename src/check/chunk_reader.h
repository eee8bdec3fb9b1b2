// Reading a text in chunks of bounded size, cut where checking can start afresh or go on.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "check/buffer_pool.h"
#include "check/document/source_lines.h"

namespace vantole {

enum class ChunkKind {
  // No phrase before it reaches into it: the input's start, or after a phrase's end
  // (AfterLastPhraseEnd), which may be inside a line.
  kFresh,
  kContinued,  // goes on with the phrase, or the line, of the chunk before
  // A part of a token longer than a chunk: no word but data (a run of NUL-free bytes without a
  // blank), so it is read as UTF-8 and breaks the phrase, but gives no syllable.
  kSkipped,
};

struct Chunk {
  BufferPool::Buffer bytes;
  std::size_t size = 0;
  // Where its first byte stands in the input; the columns are more than 1 only for a chunk cut
  // inside a very long line.
  SourcePoint start = kTextStart;
  ChunkKind kind = ChunkKind::kFresh;
  bool followed = false;  // the next chunk goes on with this one: it is not kFresh

  std::string_view text() const { return {bytes.get(), size}; }
};

struct ChunkRead {
  std::optional<Chunk> chunk;  // nullopt at the input's end, or on an error
  std::string error;           // why the input cannot be read further
};

// What a descriptor reads, as the reader treats it: a regular file is read to its end in whole
// chunks; a pipe, a terminal or a socket is cut at each pause, and a pipe widened.
enum class InputKind { kRegularFile, kPipe, kOther };

struct InputShape {
  InputKind kind = InputKind::kOther;  // kOther too when the system cannot tell
  std::size_t size = 0;                // of a regular file
};

// What `descriptor` reads.
InputShape ShapeOf(int descriptor);

// Cuts a full buffer at its last phrase end (AfterLastPhraseEnd), so that no phrase joins two
// chunks; failing one, at the last line end, then after the last blank (the next chunk is then
// kContinued), and failing all, the buffer is a kSkipped part of one token. Input from a pipe
// is cut as soon as no more is waiting, so that findings come as the text does.
class ChunkReader {
 public:
  ChunkReader(int descriptor, InputKind kind, BufferPool& pool);
  ChunkReader(const ChunkReader&) = delete;
  ChunkReader& operator=(const ChunkReader&) = delete;

  ChunkRead Next();

 private:
  struct Cut {
    std::size_t size;
    bool skipped;  // the chunk is a part of a long token
    ChunkKind next;
    bool skipping;  // the next bytes are still the long token's
  };
  std::optional<Cut> FindCut() const;
  Chunk Take(const Cut& cut);

  int descriptor_;
  InputKind input_;
  BufferPool& pool_;
  BufferPool::Buffer buffer_;
  std::size_t filled_ = 0;
  bool end_ = false;
  bool drained_ = false;  // the last read took all there was for now
  bool skipping_ = false;
  ChunkKind kind_ = ChunkKind::kFresh;
  SourcePoint start_ = kTextStart;
};

}  // namespace vantole

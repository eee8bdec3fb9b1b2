#include "check/chunk_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "check/chunk_cut.h"
#include "check/document/source_lines.h"

namespace vantole {

namespace {

bool IsLineEndByte(char c) {
  return c == '\n' || c == '\r';
}

// How far back from a buffer's end a phrase end is looked for.
constexpr std::size_t kPhraseEndReach = 4096;

// Whether a read of `descriptor` would not wait: a pipe fed faster than it is read fills whole
// chunks, one fed slowly is cut at each pause.
bool MoreWaiting(int descriptor) {
  pollfd wait{descriptor, POLLIN, 0};
  return ::poll(&wait, 1, 0) > 0;
}

// The line feeds of `text`. The reader counts each chunk's before a thread can check the next, so
// it is counted in blocks whose byte-wide counts the compiler turns into vector compares: ten
// times std::count's speed, which reads a byte at a time.
std::size_t CountLineFeeds(std::string_view text) {
  constexpr std::size_t kBlock = 64;  // fewer than 256, so that a byte holds a block's count
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    unsigned char in_block = 0;
    for (std::size_t k = 0; k < kBlock; ++k) in_block += text[i + k] == '\n' ? 1 : 0;
    count += in_block;
  }
  for (; i < text.size(); ++i) count += text[i] == '\n' ? 1 : 0;
  return count;
}

// Moves `start` past `text`: lines ended, and the columns of the line it stops in.
void Advance(SourcePoint& start, std::string_view text) {
  // A byte order mark is no part of the first line, and takes no column.
  std::size_t tail = start.offset == ByteOffset{} ? ByteOrderMarkSize(text) : 0;
  start.offset += text.size();
  if (std::memchr(text.data(), '\r', text.size()) == nullptr) {
    const std::size_t lines = CountLineFeeds(text);
    if (lines > 0) tail = text.rfind('\n') + 1;
    start.line += lines;
  } else {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
        ++lines;
        tail = i + 1;
      }
    }
    start.line += lines;
  }
  if (tail > 0 || (!text.empty() && IsLineEndByte(text.back()))) ToLineStart(start);
  CountColumns(start, text.substr(tail));
}

}  // namespace

InputShape ShapeOf(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return {};
  if (S_ISREG(status.st_mode)) {
    return {InputKind::kRegularFile, static_cast<std::size_t>(status.st_size)};
  }
  return {S_ISFIFO(status.st_mode) ? InputKind::kPipe : InputKind::kOther};
}

ChunkReader::ChunkReader(int descriptor, InputKind kind, BufferPool& pool)
    : descriptor_(descriptor), input_(kind), pool_(pool), buffer_(pool.Take()) {
  // A pipe of the default 64 KiB wakes its writer for every 64 KiB read, and each wake-up may
  // wait for a core the checking threads hold; a larger one lets the writer run ahead. Where
  // the system refuses, the pipe stays as it was.
  if (kind == InputKind::kPipe) ::fcntl(descriptor, F_SETPIPE_SZ, 1 << 20);
}

std::optional<ChunkReader::Cut> ChunkReader::FindCut() const {
  const std::string_view text(buffer_.get(), filled_);
  const bool full = filled_ == pool_.buffer_size();
  if (skipping_) {
    const std::size_t blank = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(),
                     [](char c) { return IsCutBlank(c) || IsLineEndByte(c); }) -
        text.begin());
    if (blank < text.size()) return Cut{blank, true, ChunkKind::kContinued, false};
    if (end_) return Cut{blank, true, ChunkKind::kFresh, false};
    if (full) return Cut{CharacterBoundary(text), true, ChunkKind::kContinued, true};
    return std::nullopt;
  }
  if (end_) return Cut{filled_, false, ChunkKind::kFresh, false};
  if (!full && !drained_) return std::nullopt;
  if (const std::size_t cut = AfterLastPhraseEnd(text, kPhraseEndReach)) {
    return Cut{cut, false, ChunkKind::kFresh, false};
  }
  if (const std::size_t cut = AfterLastLineEnd(text)) {
    return Cut{cut, false, ChunkKind::kContinued, false};
  }
  if (!full) return std::nullopt;
  if (const std::size_t cut = AfterLastBlank(text)) {
    return Cut{cut, false, ChunkKind::kContinued, false};
  }
  return Cut{CharacterBoundary(text), true, ChunkKind::kContinued, true};
}

Chunk ChunkReader::Take(const Cut& cut) {
  Chunk chunk{std::move(buffer_), cut.size, start_, cut.skipped ? ChunkKind::kSkipped : kind_,
              cut.next != ChunkKind::kFresh};
  buffer_ = pool_.Take();
  std::memcpy(buffer_.get(), chunk.bytes.get() + cut.size, filled_ - cut.size);
  filled_ -= cut.size;
  Advance(start_, chunk.text());
  kind_ = cut.next;
  skipping_ = cut.skipping;
  drained_ = false;
  return chunk;
}

ChunkRead ChunkReader::Next() {
  for (;;) {
    if (skipping_ && filled_ > 0 && (IsCutBlank(buffer_[0]) || IsLineEndByte(buffer_[0]))) {
      skipping_ = false;
    }
    if (filled_ > 0) {
      if (const std::optional<Cut> cut = FindCut(); cut && cut->size > 0) return {Take(*cut), {}};
    }
    if (end_) {
      // The last chunk said that another would go on with it: an empty one ends its phrase.
      if (kind_ == ChunkKind::kFresh) return {};
      return {Take(Cut{0, false, ChunkKind::kFresh, false}), {}};
    }
    const std::size_t room = pool_.buffer_size() - filled_;
    const ssize_t got = ::read(descriptor_, buffer_.get() + filled_, room);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, std::strerror(errno)};
    }
    filled_ += static_cast<std::size_t>(got);
    end_ = got == 0;
    // A regular file's short read is its end, which the next read tells.
    drained_ = input_ != InputKind::kRegularFile && !end_ && static_cast<std::size_t>(got) < room &&
               !MoreWaiting(descriptor_);
  }
}

}  // namespace vantole

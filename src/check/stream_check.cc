#include "check/stream_check.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "check/checker.h"
#include "check/chunk_reader.h"
#include "check/document/source_lines.h"
#include "check/utf8_validation.h"

namespace vantole {

namespace {

// A syllable read in one chunk and judged in a later one, placed while its chunk was at hand.
struct PlacedSyllable {
  std::size_t offset;
  SourcePoint begin;
  SourcePoint end;
};

// What a chunk leaves to the chunk that goes on with it.
struct Carried {
  std::unique_ptr<TextChecker> checker;
  std::vector<PlacedSyllable> placed;
};

struct Job {
  Chunk chunk;
  // The chunk it goes on with, when it does and was checked before this one was read.
  std::shared_ptr<Job> previous;
  // The chunk that goes on with this one, read while this one was still to check: the thread
  // that checks this one checks it next.
  std::shared_ptr<Job> next;
  // Filled by the thread that checks it:
  std::string output;
  bool found = false;
  std::string error;
  std::exception_ptr failure;
  std::optional<Carried> carried;
  bool done = false;
};

// Past the last line end before `at` in `text`, or 0: the start of the line that holds `at`.
std::size_t LineStartOf(std::string_view text, std::size_t at) {
  const std::size_t end = text.substr(0, at).find_last_of("\r\n");
  return end == std::string_view::npos ? 0 : end + 1;
}

// `local`, a place in the chunk, as a place in the whole input.
SourcePoint InInput(SourcePoint local, const ChunkStart& start) {
  if (local.line == 1) {
    local.column += start.column - 1;
    local.byte_column += start.byte_column - 1;
    local.utf16_column += start.utf16_column - 1;
  }
  local.line += start.line - 1;
  local.offset += start.offset;
  return local;
}

std::string Why(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::exception& caught) {
    return caught.what();
  }
}

// A buffer for each thread's chunk, as many read ahead and two for the reader, so that a thread
// done with a chunk finds the next one waiting even when several finish at once. Their count is
// that of the threads that may run, not of those that find work, so that memory is the same at
// any size of input.
std::size_t BuffersFor(std::size_t threads) {
  return 2 * threads + 2;
}

class Pipeline {
 public:
  Pipeline(const StreamSettings& settings, const EvidenceIndex& index, const OwnWords& own_words,
           FindingSink& sink)
      : settings_(settings),
        index_(index),
        own_words_(own_words),
        sink_(sink),
        pool_(BuffersFor(settings.threads), settings.chunk_size),
        most_in_order_(4 * BuffersFor(settings.threads)) {}

  StreamOutcome Run(int descriptor) {
    std::exception_ptr failure;
    try {
      ReadAll(descriptor);
    } catch (...) {
      // Out of memory or of threads: what is read is still printed, the rest is dropped.
      failure = std::current_exception();
      const std::lock_guard lock(mutex_);
      for (const std::shared_ptr<Job>& job : to_check_) {
        for (Job* dropped = job.get(); dropped; dropped = dropped->next.get()) dropped->done = true;
      }
      to_check_.clear();
    }
    {
      const std::lock_guard lock(mutex_);
      read_all_ = true;
    }
    work_.notify_all();
    for (std::jthread& thread : threads_) thread.join();
    {
      std::unique_lock lock(mutex_);
      PrintReady(lock);
    }
    if (failure && outcome_.error.empty()) outcome_.error = Why(failure);
    return outcome_;
  }

 private:
  void ReadAll(int descriptor) {
    ChunkReader reader(descriptor, pool_);
    std::shared_ptr<Job> last;
    // Whether the last chunk leaves its checker to the next. Not the same as the next one not
    // being kFresh: a part of a long token may start afresh after a blank line.
    bool followed = false;
    while (!stopped()) {
      ChunkRead read = reader.Next();
      if (!read.chunk && read.error.empty()) return;
      auto job = std::make_shared<Job>();
      if (read.chunk) {
        job->chunk = std::move(*read.chunk);
        if (followed) job->previous = last;
        followed = job->chunk.followed;
      } else {
        job->error = "cannot read: " + read.error;
        job->done = true;
      }
      last = job;
      Enqueue(job);
      if (!read.chunk) return;
    }
  }

  bool stopped() {
    const std::lock_guard lock(mutex_);
    return stopped_;
  }

  void Enqueue(const std::shared_ptr<Job>& job) {
    {
      std::unique_lock lock(mutex_);
      // Findings wait in order behind a slow chunk; how many is bounded, as the buffers are.
      room_.wait(lock, [&] { return in_order_.size() < most_in_order_; });
      in_order_.push_back(job);
      if (job->done) {
        PrintReady(lock);
        return;
      }
      if (job->previous && !job->previous->done) {
        job->previous->next = job;
        job->previous.reset();
        return;
      }
      to_check_.push_back(job);
      // A thread more while there is work that no waiting thread will take.
      if (to_check_.size() > idle_ && threads_.size() < settings_.threads) {
        threads_.emplace_back([&] { CheckJobs(); });
      }
    }
    work_.notify_one();
  }

  void CheckJobs() {
    // The thread's checker between phrases: kept, so that its storage is made once.
    std::unique_ptr<TextChecker> spare;
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      work_.wait(lock, [&] { return !to_check_.empty() || read_all_; });
      --idle_;
      if (to_check_.empty()) return;
      std::shared_ptr<Job> job = std::move(to_check_.front());
      to_check_.pop_front();
      bool goes_on = job->previous != nullptr;
      std::optional<Carried> carried;
      if (goes_on) {
        carried = std::move(job->previous->carried);
        job->previous.reset();
      }
      // A chunk and those that go on with it are checked in turn on one thread, which holds the
      // phrase they share and waits for no other.
      while (job) {
        // After a chunk that failed, the rest is not printed.
        const bool skip = stopped_ || (goes_on && !carried);
        lock.unlock();
        if (!skip) {
          try {
            Check(*job, std::move(carried), spare);
          } catch (...) {
            job->failure = std::current_exception();
          }
        }
        // The findings are all the chunk leaves: its buffer can be read into again.
        pool_.GiveBack(std::move(job->chunk.bytes));
        lock.lock();
        job->done = true;
        PrintReady(lock);
        std::shared_ptr<Job> next = std::move(job->next);
        goes_on = next != nullptr;
        carried = goes_on ? std::move(job->carried) : std::nullopt;
        job = std::move(next);
      }
    }
  }

  void Check(Job& job, std::optional<Carried> carried, std::unique_ptr<TextChecker>& spare) {
    const Chunk& chunk = job.chunk;
    const std::string_view text = chunk.text();
    // UTF-8 is checked as the text is scanned; a NUL byte, which no scan reads, by memchr.
    const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', text.size()));
    const std::size_t nul_at = nul ? static_cast<std::size_t>(nul - text.data()) : text.size();
    // A byte order mark is no part of the text.
    const std::size_t begin = chunk.start.offset == 0 ? ByteOrderMarkSize(text) : 0;
    const std::size_t end = std::max(begin, nul ? LineStartOf(text, nul_at) : text.size());
    std::unique_ptr<TextChecker> checker =
        carried ? std::move(carried->checker)
        : spare ? std::move(spare)
                : std::make_unique<TextChecker>(index_, own_words_, settings_.placement);
    std::optional<SourceLines> lines;
    SourcePoint last{};
    const auto place = [&](std::size_t offset) {
      if (!lines) {
        lines = IndexLines(text, begin);
        last = Locate(*lines, 0);
      }
      last = Locate(*lines, offset - chunk.start.offset, last);
      return InInput(last, chunk.start);
    };
    const ReportFinding report = [&](const Finding& finding) {
      LocatedFinding located{finding, {}, {}, true};
      if (finding.offset >= chunk.start.offset) {
        located.begin = place(finding.offset);
        located.end = place(finding.end_offset);
      } else {
        for (const PlacedSyllable& placed : carried->placed) {
          if (placed.offset == finding.offset)
            located.begin = placed.begin, located.end = placed.end;
        }
      }
      sink_.Render(located, job.output);
      job.found = true;
    };
    std::optional<std::size_t> not_utf8;
    if (chunk.kind == ChunkKind::kSkipped) {
      not_utf8 = FindInvalidUtf8(text.substr(0, nul_at));
      if (!not_utf8) checker->BreakPhrase(report);
    } else {
      not_utf8 =
          checker->Check(text.substr(begin, end - begin), chunk.start.offset + begin, report);
      if (not_utf8) {
        *not_utf8 += begin;
      } else if (nul) {
        // The line of the NUL byte is not scanned: what comes before the NUL must be UTF-8 still.
        if (const std::optional<std::size_t> bad =
                FindInvalidUtf8(text.substr(end, nul_at - end))) {
          not_utf8 = end + *bad;
        }
      }
    }
    // The text or its phrase ends here: the thread keeps the checker for its next chunk.
    const auto finish = [&] {
      checker->Finish(report);
      spare = std::move(checker);
    };
    if (not_utf8 || nul) {
      finish();
      job.error = not_utf8 ? NotUtf8At(chunk.start.offset + *not_utf8)
                           : NulByteAt(chunk.start.offset + nul_at);
      return;
    }
    if (!chunk.followed) return finish();
    Carried next;
    for (const WindowSyllable& waiting : checker->Unjudged()) {
      const std::size_t offset = waiting.line_offset + waiting.syllable.begin;
      if (offset >= chunk.start.offset) {
        const SourcePoint at = place(offset);
        next.placed.push_back({offset, at, place(waiting.line_offset + waiting.syllable.end)});
      } else {
        for (const PlacedSyllable& placed : carried->placed) {
          if (placed.offset == offset) next.placed.push_back(placed);
        }
      }
    }
    next.checker = std::move(checker);
    job.carried = std::move(next);
  }

  // Prints the chunks at the head of the order that are checked, unless another thread is at
  // it, which then prints these too: the thread that finishes a chunk prints what it lets
  // through, so that no thread waits to be woken for the printing. `lock` holds mutex_.
  void PrintReady(std::unique_lock<std::mutex>& lock) {
    if (printing_) return;
    printing_ = true;
    while (!in_order_.empty() && in_order_.front()->done) {
      const std::shared_ptr<Job> job = std::move(in_order_.front());
      in_order_.pop_front();
      room_.notify_one();
      const bool print = !stopped_;
      lock.unlock();
      if (print) Print(*job);
      lock.lock();
      if (!outcome_.error.empty()) stopped_ = true;
    }
    printing_ = false;
  }

  void Print(Job& job) {
    sink_.Write(job.output);
    outcome_.found = outcome_.found || job.found;
    if (job.failure) {
      outcome_.error = Why(job.failure);
    } else if (!job.error.empty()) {
      outcome_.error = job.error;
    }
  }

  const StreamSettings& settings_;
  const EvidenceIndex& index_;
  const OwnWords& own_words_;
  FindingSink& sink_;
  BufferPool pool_;
  std::size_t most_in_order_;
  std::mutex mutex_;
  std::condition_variable work_;               // a chunk to check, or the end of the input
  std::condition_variable room_;               // a chunk printed
  std::deque<std::shared_ptr<Job>> in_order_;  // read and not printed yet
  std::deque<std::shared_ptr<Job>> to_check_;
  std::vector<std::jthread> threads_;
  std::size_t idle_ = 0;
  bool read_all_ = false;
  bool printing_ = false;  // a thread is in PrintReady
  bool stopped_ = false;   // an error: what follows is neither checked nor printed
  StreamOutcome outcome_;
};

}  // namespace

std::size_t DefaultThreads(int descriptor) {
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  if (cores <= 8) return cores;
  return cores - (IsPipe(descriptor) ? 2 : 1);
}

StreamOutcome CheckStream(int descriptor, const StreamSettings& settings,
                          const EvidenceIndex& index, const OwnWords& own_words,
                          FindingSink& sink) {
  return Pipeline(settings, index, own_words, sink).Run(descriptor);
}

}  // namespace vantole

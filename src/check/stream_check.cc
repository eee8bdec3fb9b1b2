#include "check/stream_check.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "check/checker.h"
#include "check/chunk_check.h"
#include "check/chunk_reader.h"
#include "check/ordered_jobs.h"
#include "scan/utf8_validation.h"

namespace vantole {

namespace {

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

// What the jobs of one stream share.
struct Stream {
  const StreamSettings& settings;
  const EvidenceIndex& index;
  const OwnWords& own_words;
  FindingSink& sink;
  // Each thread's checker between phrases, kept so that its storage is made once.
  std::vector<std::unique_ptr<TextChecker>>& spares;
  StreamOutcome outcome;  // of the chunks delivered
};

// Tells what the chunks before it found, and then why the input cannot be read further.
class ReadFailure final : public OrderedJob {
 public:
  ReadFailure(Stream& stream, std::string why) : stream_(stream), why_(std::move(why)) {}

  void Run(std::size_t /*worker*/) override {}
  bool Deliver(std::exception_ptr /*failure*/) override {
    stream_.outcome.error = "cannot read: " + why_;
    return false;
  }

 private:
  Stream& stream_;
  std::string why_;
};

// What a chunk hands to the chunk that goes on with it, which runs after it: empty when it
// failed or was not checked. Apart from the jobs, so that one not run holds no other.
using Handoff = std::optional<CarriedPhrase>;

// A chunk checked, its findings rendered where it is checked and written in text order.
class ChunkJob final : public OrderedJob {
 public:
  // `from_previous`: when the chunk goes on with the one before; `to_next`: when the next goes
  // on with it.
  ChunkJob(Stream& stream, Chunk chunk, std::shared_ptr<Handoff> from_previous,
           std::shared_ptr<Handoff> to_next)
      : stream_(stream),
        chunk_(std::move(chunk)),
        from_previous_(std::move(from_previous)),
        to_next_(std::move(to_next)) {}

  void Run(std::size_t worker) override {
    // The findings are all that the chunk leaves: its buffer can be read into again.
    const Chunk chunk = std::move(chunk_);
    std::optional<CarriedPhrase> carried;
    if (from_previous_) {
      carried = std::move(*from_previous_);
      from_previous_.reset();
      // After a chunk that failed, the rest is not checked.
      if (!carried) return;
    }
    std::unique_ptr<TextChecker>& spare = stream_.spares[worker];
    std::unique_ptr<TextChecker> checker;
    if (carried) {
      checker = std::move(carried->checker);
    } else if (spare) {
      checker = std::move(spare);
      checker->Use(stream_.own_words, stream_.settings.placement);
    } else {
      checker = std::make_unique<TextChecker>(stream_.index, stream_.own_words,
                                              stream_.settings.placement);
    }
    ChunkChecked checked =
        CheckChunk(chunk, std::move(checker),
                   carried ? std::move(carried->placed) : std::vector<PlacedSyllable>{},
                   [&](const LocatedFinding& located) {
                     stream_.sink.Render(located, output_);
                     found_ = true;
                   });
    if (checked.spare) spare = std::move(checked.spare);
    error_ = std::move(checked.error);
    if (to_next_) *to_next_ = std::move(checked.carried);
  }

  bool Deliver(std::exception_ptr failure) override {
    StreamOutcome& outcome = stream_.outcome;
    stream_.sink.Write(output_);
    outcome.found = outcome.found || found_;
    if (failure) {
      outcome.error = Why(failure);
    } else if (!error_.empty()) {
      outcome.error = error_;
    }
    return outcome.error.empty();
  }

 private:
  Stream& stream_;
  Chunk chunk_;
  std::shared_ptr<Handoff> from_previous_;
  std::shared_ptr<Handoff> to_next_;
  // Filled by Run:
  std::string output_;
  bool found_ = false;
  std::string error_;
};

// The jobs run in turn on the thread that reads, each as it is added: with one thread to check
// on, handing every chunk to another would cost a wake-up and a wait for each.
class JobsInTurn {
 public:
  void Add(const std::shared_ptr<OrderedJob>& job, bool /*follows*/) {
    if (stopped_) return;
    std::exception_ptr failure;
    try {
      job->Run(0);
    } catch (...) {
      failure = std::current_exception();
    }
    stopped_ = !job->Deliver(failure);
  }
  bool stopped() const { return stopped_; }

 private:
  bool stopped_ = false;
};

// Reads the chunks, adding each as a job to `jobs` (OrderedJobs or JobsInTurn), one a call.
class ChunkFeeder {
 public:
  ChunkFeeder(int descriptor, InputKind kind, BufferPool& pool, Stream& stream)
      : reader_(descriptor, kind, pool), stream_(stream) {}

  // Adds the next chunk's job, or the read's failure; false once there is nothing more to add.
  template <typename Jobs>
  bool AddNext(Jobs& jobs) {
    ChunkRead read = reader_.Next();
    if (!read.chunk) {
      if (!read.error.empty()) jobs.Add(std::make_shared<ReadFailure>(stream_, read.error), false);
      return false;
    }
    const bool follows = handoff_ != nullptr;
    std::shared_ptr<Handoff> to_next = read.chunk->followed ? std::make_shared<Handoff>() : nullptr;
    jobs.Add(
        std::make_shared<ChunkJob>(stream_, std::move(*read.chunk), std::move(handoff_), to_next),
        follows);
    handoff_ = std::move(to_next);
    return true;
  }

 private:
  ChunkReader reader_;
  Stream& stream_;
  // Set when the last chunk leaves its checker to the next. Not the same as the next one not
  // being kFresh: a part of a long token may start afresh after a blank line.
  std::shared_ptr<Handoff> handoff_;
};

}  // namespace

std::size_t DefaultThreads(int descriptor) {
  // Asked once a run: the system reads its list of cores for each answer.
  static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  return cores > 8 && ShapeOf(descriptor).kind == InputKind::kPipe ? cores - 1 : cores;
}

StreamChecker::StreamChecker(const EvidenceIndex& index) : index_(index) {}

StreamChecker::~StreamChecker() = default;

StreamOutcome StreamChecker::Check(int descriptor, const StreamSettings& settings,
                                   const OwnWords& own_words, FindingSink& sink) {
  if (spares_.size() < settings.threads) spares_.resize(settings.threads);
  // No buffer is held between texts: the pool may be made again.
  if (!pool_ || pool_->count() < BuffersFor(settings.threads) ||
      pool_->buffer_size() != settings.chunk_size) {
    pool_.reset();
    pool_ = std::make_unique<BufferPool>(BuffersFor(settings.threads), settings.chunk_size);
  }
  Stream stream{settings, index_, own_words, sink, spares_, {}};
  std::exception_ptr failure;
  const InputShape input = ShapeOf(descriptor);
  // A regular file that one chunk holds whole is one job, which the calling thread checks as
  // soon as any other would.
  const bool one_chunk = input.kind == InputKind::kRegularFile && input.size <= settings.chunk_size;
  try {
    if (settings.threads == 1 || one_chunk) {
      JobsInTurn jobs;
      ChunkFeeder feeder(descriptor, input.kind, *pool_, stream);
      while (!jobs.stopped() && feeder.AddNext(jobs)) {
      }
    } else {
      // Findings wait in order behind a slow chunk; how many is bounded, as the buffers are. The
      // checking threads read the chunks themselves, in turn, keeping two waiting, so that a
      // thread done with one seldom waits for another's read; from a pipe or a terminal, whose
      // writer may pause while the threads run dry, as many as the buffers hold.
      const std::size_t buffers = BuffersFor(settings.threads);
      OrderedJobs jobs(settings.threads - 1, 4 * buffers);
      ChunkFeeder feeder(descriptor, input.kind, *pool_, stream);
      failure = jobs.RunFed([&] { return feeder.AddNext(jobs); },
                            input.kind == InputKind::kRegularFile ? 2 : buffers - 2);
    }
  } catch (...) {
    // Out of memory: what is read is printed already.
    failure = std::current_exception();
  }
  if (failure && stream.outcome.error.empty()) stream.outcome.error = Why(failure);
  return stream.outcome;
}

}  // namespace vantole

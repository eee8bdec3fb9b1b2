// Jobs done on several threads in any order and delivered in the order they were added.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vantole {

class OrderedJob {
 public:
  virtual ~OrderedJob() = default;

  // Does the job on thread `worker`, from 0 to the threads' count less one, for what a thread
  // keeps from job to job.
  virtual void Run(std::size_t worker) = 0;
  // Hands the job on once it and those before it are delivered, with what Run threw, if it did;
  // one job at a time. False stops: the jobs after it are neither run nor delivered.
  virtual bool Deliver(std::exception_ptr failure) = 0;
};

// A thread is started for a job that no waiting thread takes, up to `threads`. The thread that
// finishes a job delivers it and the done ones after it, unless another is at it, which then
// delivers these too: no thread waits to be woken for the delivering. The jobs are added by
// another thread (Add), or by the threads themselves as they run out of work (RunFed).
class OrderedJobs {
 public:
  // At most `most_waiting` jobs wait to be delivered behind a slow one: Add waits for room.
  // `threads` is at least 1.
  OrderedJobs(std::size_t threads, std::size_t most_waiting)
      : threads_most_(threads), most_waiting_(most_waiting) {}
  // Waits for the jobs added: every way out joins the threads.
  ~OrderedJobs() { Finish(); }
  OrderedJobs(const OrderedJobs&) = delete;
  OrderedJobs& operator=(const OrderedJobs&) = delete;

  // Adds a job. One that `follows` the job added before it runs only once that one is done:
  // by the same thread, right after it, when it is not done yet.
  void Add(std::shared_ptr<OrderedJob> job, bool follows);
  // Whether a delivery stopped the jobs.
  bool stopped();
  // Neither runs nor delivers the jobs that no thread has taken yet: for a failure of the thread
  // that adds them.
  void Drop();
  // Waits until every job is done and delivered, or dropped or stopped.
  void Finish();
  // Runs the jobs that `feed` adds (by Add), with the calling thread as one more worker, numbered
  // `threads`: a thread that finds fewer than `ahead` jobs waiting to run (at least 1) calls
  // `feed` before it takes one, one thread at a time, so that no thread waits for another to hand
  // it work nor keeps a core to do so. `feed` answers false when it has added its last job.
  // Returns once every job is done and delivered, or dropped, with what `feed` threw, if it did;
  // the jobs not yet taken are then dropped.
  std::exception_ptr RunFed(const std::function<bool()>& feed, std::size_t ahead);

 private:
  struct Slot {
    std::shared_ptr<OrderedJob> job;
    std::shared_ptr<Slot> next;  // a job that follows this one, added before this one was done
    std::exception_ptr failure;
    bool done = false;
    bool dropped = false;
  };

  void Work(std::size_t worker);
  // `lock` holds mutex_.
  void DeliverReady(std::unique_lock<std::mutex>& lock);
  // Whether a thread out of work should call feed_: no other is at it and it has more.
  bool MayFeed() const { return feed_ != nullptr && !fed_all_ && !feeding_ && !stopped_; }
  // Whether fed jobs will come no more: a thread out of work ends.
  bool FedJobsEnded() const { return feed_ != nullptr && !feeding_ && (fed_all_ || stopped_); }
  // `lock` holds mutex_, and MayFeed.
  void Feed(std::unique_lock<std::mutex>& lock);
  // `lock` holds mutex_.
  void DropWaiting();

  std::size_t threads_most_;
  std::size_t most_waiting_;
  std::mutex mutex_;
  std::condition_variable work_;                // a job to run, or the end of the jobs
  std::condition_variable room_;                // a job delivered
  std::deque<std::shared_ptr<Slot>> in_order_;  // added and not delivered yet
  std::deque<std::shared_ptr<Slot>> to_run_;
  std::weak_ptr<Slot> last_;  // the last added, until it is delivered
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool finishing_ = false;
  bool delivering_ = false;  // a thread is in DeliverReady
  bool stopped_ = false;
  const std::function<bool()>* feed_ = nullptr;  // in RunFed
  std::size_t fed_ahead_ = 1;
  bool feeding_ = false;  // a thread is in feed_
  bool fed_all_ = false;
  std::exception_ptr feed_failure_;
};

}  // namespace vantole

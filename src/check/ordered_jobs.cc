#include "check/ordered_jobs.h"

#include <utility>

namespace vantole {

void OrderedJobs::Add(std::shared_ptr<OrderedJob> job, bool follows) {
  auto slot = std::make_shared<Slot>();
  slot->job = std::move(job);
  {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return in_order_.size() < most_waiting_; });
    in_order_.push_back(slot);
    // Gone once delivered, and so done.
    const std::shared_ptr<Slot> previous = last_.lock();
    last_ = slot;
    if (follows && previous && !previous->done) {
      previous->next = slot;
      return;
    }
    to_run_.push_back(slot);
    if (to_run_.size() > idle_ && threads_.size() < threads_most_) {
      threads_.emplace_back([this, worker = threads_.size()] { Work(worker); });
    }
  }
  work_.notify_one();
}

bool OrderedJobs::stopped() {
  const std::lock_guard lock(mutex_);
  return stopped_;
}

void OrderedJobs::Drop() {
  const std::lock_guard lock(mutex_);
  DropWaiting();
}

void OrderedJobs::DropWaiting() {
  for (const std::shared_ptr<Slot>& slot : to_run_) {
    for (Slot* dropped = slot.get(); dropped; dropped = dropped->next.get()) {
      dropped->done = dropped->dropped = true;
    }
  }
  to_run_.clear();
}

void OrderedJobs::Finish() {
  {
    const std::lock_guard lock(mutex_);
    if (finishing_) return;
    finishing_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  std::unique_lock lock(mutex_);
  DeliverReady(lock);
}

std::exception_ptr OrderedJobs::RunFed(const std::function<bool()>& feed, std::size_t ahead) {
  {
    const std::lock_guard lock(mutex_);
    feed_ = &feed;
    fed_ahead_ = ahead;
  }
  Work(threads_most_);
  Finish();
  return feed_failure_;
}

void OrderedJobs::Feed(std::unique_lock<std::mutex>& lock) {
  feeding_ = true;
  lock.unlock();
  bool more = false;
  std::exception_ptr failure;
  try {
    more = (*feed_)();
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  feeding_ = false;
  if (failure) {
    // Out of memory or of threads: what was added before is still delivered.
    feed_failure_ = failure;
    DropWaiting();
  }
  if (!more) fed_all_ = true;
  // The threads waiting for work end.
  if (FedJobsEnded()) work_.notify_all();
}

void OrderedJobs::Work(std::size_t worker) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (to_run_.size() < fed_ahead_ && MayFeed()) {
      Feed(lock);
      continue;
    }
    ++idle_;
    // Fed jobs end when nothing is left to run and nothing more comes.
    work_.wait(lock, [&] { return !to_run_.empty() || finishing_ || MayFeed() || FedJobsEnded(); });
    --idle_;
    if (to_run_.empty()) {
      if (MayFeed()) continue;
      return;
    }
    std::shared_ptr<Slot> slot = std::move(to_run_.front());
    to_run_.pop_front();
    // A job and those that follow it run in turn on this thread, which waits for no other.
    while (slot) {
      const bool run = !stopped_;
      lock.unlock();
      if (run) {
        try {
          slot->job->Run(worker);
        } catch (...) {
          slot->failure = std::current_exception();
        }
      }
      lock.lock();
      slot->done = true;
      std::shared_ptr<Slot> next = std::move(slot->next);
      slot.reset();
      DeliverReady(lock);
      slot = std::move(next);
    }
  }
}

void OrderedJobs::DeliverReady(std::unique_lock<std::mutex>& lock) {
  if (delivering_) return;
  delivering_ = true;
  while (!in_order_.empty() && in_order_.front()->done) {
    std::shared_ptr<Slot> slot = std::move(in_order_.front());
    in_order_.pop_front();
    room_.notify_one();
    const bool deliver = !stopped_ && !slot->dropped;
    lock.unlock();
    const bool go_on = !deliver || slot->job->Deliver(slot->failure);
    // The job is let go outside the lock: what it holds may wake others.
    slot.reset();
    lock.lock();
    if (!go_on) {
      stopped_ = true;
      // Threads that wait for fed jobs wait no more.
      work_.notify_all();
    }
  }
  delivering_ = false;
}

}  // namespace vantole

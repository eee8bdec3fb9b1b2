// Tests for the scheduler of the stream: jobs run in any order, delivered in theirs.
#include "check/ordered_jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantole {
namespace {

// What the jobs of a test did, in the order they did it.
struct Log {
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<int> delivered;
  std::vector<std::size_t> workers;  // of each job, by number
  std::vector<bool> failed;          // of each delivered
};

class Job final : public OrderedJob {
 public:
  Job(Log& log, int number) : log_(log), number_(number) {}

  std::function<void()> run;  // what Run does before it logs
  bool go_on = true;          // what Deliver answers
  bool throws = false;

  void Run(std::size_t worker) override {
    if (run) run();
    const std::lock_guard lock(log_.mutex);
    log_.ran.push_back(number_);
    if (log_.workers.size() <= static_cast<std::size_t>(number_)) log_.workers.resize(number_ + 1);
    log_.workers[number_] = worker;
    if (throws) throw std::runtime_error("failed");
  }
  bool Deliver(std::exception_ptr failure) override {
    log_.delivered.push_back(number_);
    log_.failed.push_back(failure != nullptr);
    return go_on;
  }

 private:
  Log& log_;
  int number_;
};

TEST(OrderedJobs, DeliversInTheOrderAddedWhateverOrderTheyAreDoneIn) {
  Log log;
  constexpr int kJobs = 40;
  {
    OrderedJobs jobs(4, 8);
    for (int i = 0; i < kJobs; ++i) {
      auto job = std::make_shared<Job>(log, i);
      // The first of every four takes longest: the others finish before it.
      job->run = [i] {
        std::this_thread::sleep_for(std::chrono::microseconds(i % 4 == 0 ? 800 : 50));
      };
      jobs.Add(job, false);
    }
    jobs.Finish();
  }
  std::vector<int> in_order(kJobs);
  for (int i = 0; i < kJobs; ++i) in_order[i] = i;
  EXPECT_EQ(log.delivered, in_order);
  EXPECT_THAT(log.ran, ::testing::UnorderedElementsAreArray(in_order));
  for (const std::size_t worker : log.workers) EXPECT_LT(worker, 4U);
}

TEST(OrderedJobs, AJobThatFollowsRunsAfterTheOneBeforeOnItsThread) {
  Log log;
  std::latch started(1);
  std::latch release(1);
  std::atomic<bool> first_done = false;
  bool first_done_before_second = false;
  {
    OrderedJobs jobs(3, 8);
    auto first = std::make_shared<Job>(log, 0);
    first->run = [&] {
      started.count_down();
      release.wait();
      first_done = true;
    };
    auto second = std::make_shared<Job>(log, 1);
    second->run = [&] { first_done_before_second = first_done; };
    jobs.Add(first, false);
    started.wait();
    jobs.Add(second, true);
    release.count_down();
    jobs.Finish();
  }
  EXPECT_TRUE(first_done_before_second);
  EXPECT_THAT(log.ran, ::testing::ElementsAre(0, 1));
  EXPECT_EQ(log.workers[0], log.workers[1]);
}

TEST(OrderedJobs, ADeliveryThatStopsLeavesTheRestUndoneAndAFailureIsDelivered) {
  Log log;
  {
    OrderedJobs jobs(1, 8);
    auto failing = std::make_shared<Job>(log, 0);
    failing->throws = true;
    auto stopping = std::make_shared<Job>(log, 1);
    stopping->go_on = false;
    jobs.Add(failing, false);
    jobs.Add(stopping, false);
    jobs.Add(std::make_shared<Job>(log, 2), false);
    jobs.Finish();
    EXPECT_TRUE(jobs.stopped());
  }
  EXPECT_THAT(log.ran, ::testing::ElementsAre(0, 1));
  EXPECT_THAT(log.delivered, ::testing::ElementsAre(0, 1));
  EXPECT_THAT(log.failed, ::testing::ElementsAre(true, false));
}

TEST(OrderedJobs, DroppedJobsAreNeitherRunNorDelivered) {
  Log log;
  std::latch started(1);
  std::latch release(1);
  {
    OrderedJobs jobs(1, 8);
    auto running = std::make_shared<Job>(log, 0);
    running->run = [&] {
      started.count_down();
      release.wait();
    };
    jobs.Add(running, false);
    started.wait();
    jobs.Add(std::make_shared<Job>(log, 1), false);
    jobs.Add(std::make_shared<Job>(log, 2), true);
    jobs.Drop();
    release.count_down();
  }
  EXPECT_THAT(log.ran, ::testing::ElementsAre(0));
  EXPECT_THAT(log.delivered, ::testing::ElementsAre(0));
}

TEST(OrderedJobs, FedJobsRunOnEveryThreadAndTheCallerAndAreDeliveredInOrder) {
  Log log;
  constexpr int kJobs = 60;
  int fed = 0;
  std::exception_ptr failure;
  {
    OrderedJobs jobs(3, 8);
    failure = jobs.RunFed(
        [&] {
          auto job = std::make_shared<Job>(log, fed);
          // Every fifth takes longest: the others finish before it.
          job->run = [i = fed] {
            std::this_thread::sleep_for(std::chrono::microseconds(i % 5 == 0 ? 800 : 50));
          };
          // A chunk that goes on with the one before, as a continued chunk does.
          jobs.Add(job, fed % 7 == 3);
          return ++fed < kJobs;
        },
        2);
  }
  EXPECT_EQ(failure, nullptr);
  std::vector<int> in_order(kJobs);
  for (int i = 0; i < kJobs; ++i) in_order[i] = i;
  EXPECT_EQ(log.delivered, in_order);
  EXPECT_THAT(log.ran, ::testing::UnorderedElementsAreArray(in_order));
  // Three threads started, the caller the fourth.
  for (const std::size_t worker : log.workers) EXPECT_LT(worker, 4U);
  EXPECT_THAT(log.workers, ::testing::Contains(3U));
}

TEST(OrderedJobs, AFeedThatThrowsEndsTheJobsAndAStoppingDeliveryEndsTheFeeding) {
  for (const bool throws : {true, false}) {
    Log log;
    int fed = 0;
    std::exception_ptr failure;
    {
      OrderedJobs jobs(2, 8);
      failure = jobs.RunFed(
          [&] {
            if (fed == 5) {
              if (throws) throw std::runtime_error("cannot read");
              auto stopping = std::make_shared<Job>(log, fed);
              stopping->go_on = false;
              jobs.Add(stopping, false);
            } else {
              jobs.Add(std::make_shared<Job>(log, fed), false);
            }
            return ++fed < 1000;
          },
          2);
    }
    EXPECT_EQ(failure != nullptr, throws);
    // Jobs fed after the stop may have run, but none is delivered, and the feeding ends.
    EXPECT_LT(fed, 100) << throws;
    if (throws) {
      // The jobs not yet taken when the feed failed are dropped: the rest come in order.
      std::vector<int> taken(log.delivered.size());
      for (std::size_t i = 0; i < taken.size(); ++i) taken[i] = static_cast<int>(i);
      EXPECT_EQ(log.delivered, taken);
      EXPECT_LE(log.delivered.size(), 5U);
    } else {
      EXPECT_THAT(log.delivered, ::testing::ElementsAre(0, 1, 2, 3, 4, 5));
    }
  }
}

}  // namespace
}  // namespace vantole

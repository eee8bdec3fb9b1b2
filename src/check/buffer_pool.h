// A fixed number of equal buffers, handed out and given back, so that reading allocates nothing
// and holds at most that many.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace vantole {

class BufferPool {
 public:
  // Gives a buffer back to its pool when the one who holds it lets it go.
  struct GiveBack {
    BufferPool* pool = nullptr;
    void operator()(char* buffer) const { pool->Return(buffer); }
  };
  using Buffer = std::unique_ptr<char[], GiveBack>;

  // Buffers are made for overwriting: nothing fills them with zeros.
  BufferPool(std::size_t count, std::size_t size) : count_(count), size_(size) {
    // Room for all, so that giving one back cannot fail.
    free_.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
      free_.push_back(std::unique_ptr<char[]>(new char[size]));
  }
  // Neither copied nor moved: its buffers point to it, and are given back before it goes.
  BufferPool(const BufferPool&) = delete;
  BufferPool& operator=(const BufferPool&) = delete;

  std::size_t count() const { return count_; }
  std::size_t buffer_size() const { return size_; }

  // A free buffer; waits for one to be given back when there is none.
  Buffer Take() {
    std::unique_lock lock(mutex_);
    given_back_.wait(lock, [&] { return !free_.empty(); });
    Buffer buffer(free_.back().release(), GiveBack{this});
    free_.pop_back();
    return buffer;
  }

 private:
  void Return(char* buffer) {
    {
      const std::lock_guard lock(mutex_);
      free_.emplace_back(buffer);
    }
    given_back_.notify_one();
  }

  std::size_t count_;
  std::size_t size_;
  std::mutex mutex_;
  std::condition_variable given_back_;
  std::vector<std::unique_ptr<char[]>> free_;
};

}  // namespace vantole

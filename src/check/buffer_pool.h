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
  // Buffers are made for overwriting: nothing fills them with zeros.
  BufferPool(std::size_t count, std::size_t size) : size_(size) {
    for (std::size_t i = 0; i < count; ++i)
      free_.push_back(std::unique_ptr<char[]>(new char[size]));
  }

  std::size_t buffer_size() const { return size_; }

  // A free buffer; waits for one to be given back when there is none.
  std::unique_ptr<char[]> Take() {
    std::unique_lock lock(mutex_);
    given_back_.wait(lock, [&] { return !free_.empty(); });
    std::unique_ptr<char[]> buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }

  void GiveBack(std::unique_ptr<char[]> buffer) {
    if (!buffer) return;
    {
      const std::lock_guard lock(mutex_);
      free_.push_back(std::move(buffer));
    }
    given_back_.notify_one();
  }

 private:
  std::size_t size_;
  std::mutex mutex_;
  std::condition_variable given_back_;
  std::vector<std::unique_ptr<char[]>> free_;
};

}  // namespace vantole

// Memory for the nodes of maps that only grow: handed out in order from blocks freed together.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "dict/bulk_memory.h"

namespace vantole {

// A lookup keeps thousands of small map nodes for the whole run: each from malloc would cost its
// call, its header and its free at the end. Memory given back is kept until the bulk memory goes.
class NodeArena {
 public:
  explicit NodeArena(BulkMemory& memory) : memory_(memory) {}
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment) {
    std::size_t skip =
        (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
    if (next_ == nullptr || skip + bytes > left_) {
      // A piece larger than a block has a block of its own. Not cleared: a page is touched when
      // a node is put on it.
      left_ = std::max(kBlockBytes, bytes);
      next_ = static_cast<std::byte*>(memory_.Take(left_));
      skip = 0;  // a new block is aligned as new aligns, enough for any node
    }
    void* const at = next_ + skip;
    next_ += skip + bytes;
    left_ -= skip + bytes;
    return at;
  }

  // The largest allocation the arena hands out: a map's bucket array, which is given back as the
  // map grows, comes from the heap.
  static constexpr std::size_t kLargest = 256;

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 14;

  BulkMemory& memory_;  // the blocks, freed together with it
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
};

// The allocator of a container whose nodes live in a NodeArena.
template <typename T>
class NodeAllocator {
 public:
  using value_type = T;

  explicit NodeAllocator(NodeArena& arena) : arena_(&arena) {}
  template <typename U>
  NodeAllocator(const NodeAllocator<U>& other) : arena_(other.arena_) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes > NodeArena::kLargest) return std::allocator<T>().allocate(count);
    return static_cast<T*>(arena_->Allocate(bytes, alignof(T)));
  }
  void deallocate(T* at, std::size_t count) {
    if (count * sizeof(T) > NodeArena::kLargest) std::allocator<T>().deallocate(at, count);
  }

  friend bool operator==(const NodeAllocator& a, const NodeAllocator& b) {
    return a.arena_ == b.arena_;
  }

 private:
  template <typename U>
  friend class NodeAllocator;

  NodeArena* arena_;
};

}  // namespace vantole

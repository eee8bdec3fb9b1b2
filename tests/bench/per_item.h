// Benchmarks that run a whole batch per iteration report the cost of one item of it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace vantole {

// Seconds per item, for a batch of `items` per iteration.
inline benchmark::Counter SecondsPerItem(std::size_t items) {
  return benchmark::Counter(
      static_cast<double>(items),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace vantole

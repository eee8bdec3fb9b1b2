/*
 * Makes a zeroed table: 100 pairs, for example, get 256 slots.
 */
#include "check/pair_set.h"

namespace vantole {

PairSet PairSetFor(std::size_t count) {
  std::size_t slots = 64;
  while (slots < 2 * count) slots *= 2;
  return {std::vector<std::uint32_t>(slots)};
}

}  // namespace vantole

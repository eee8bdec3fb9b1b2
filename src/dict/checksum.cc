#include "dict/checksum.h"

#include <cstddef>
#include <cstring>

namespace vantole {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kMixer = 0xC2B2AE3D27D4EB4Fu;

std::uint64_t Rotated(std::uint64_t value, int bits) {
  return value << bits | value >> (64 - bits);
}

// Each step is one-to-one in `word`, so that two words give two lanes.
std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
  return Rotated(lane + word * kMixer, 31) * kMultiplier;
}

std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, 8);
  return word;
}

}  // namespace

std::uint64_t Checksum64(std::string_view bytes) {
  // The lanes in variables of their own, which the compiler keeps in registers.
  std::uint64_t lane0 = 1, lane1 = 2, lane2 = 3, lane3 = 4;
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= 32; at += 32, left -= 32) {
    lane0 = Step(lane0, WordAt(at));
    lane1 = Step(lane1, WordAt(at + 8));
    lane2 = Step(lane2, WordAt(at + 16));
    lane3 = Step(lane3, WordAt(at + 24));
  }
  for (; left >= 8; at += 8, left -= 8) lane0 = Step(lane0, WordAt(at));
  const std::uint64_t lanes[4] = {lane0, lane1, lane2, lane3};
  std::uint64_t tail = 0;
  std::memcpy(&tail, at, left);
  // The size joins the sum, so that zero bytes at the end are not lost in the last word's padding.
  std::uint64_t sum = Step(bytes.size(), tail);
  for (const std::uint64_t lane : lanes) sum = Step(sum, lane);
  sum ^= sum >> 29;
  sum *= kMultiplier;
  return sum ^ sum >> 32;
}

}  // namespace vantole

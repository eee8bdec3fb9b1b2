// Any bytes into the terminal's input decoder, in reads of any length at any time, including
// broken UTF-8 and cut escape sequences: once the input has been quiet long enough, every byte
// is decided and nothing is held.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "terminal/input_decoder.h"

namespace {

void TakeAll(vantole::InputDecoder& decoder, vantole::InputTime now) {
  while (decoder.Next(now)) {
  }
}

}  // namespace

// Each read: one byte for its length (0 to 15) and one for the milliseconds since the last read
// (0 to 63), then the bytes read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantole::InputDecoder decoder;
  vantole::InputTime now{0};
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::size_t length = std::min<std::size_t>(data[at] % 16, size - at - 2);
    now += vantole::InputTime(data[at + 1] % 64);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + at + 2), length), now);
    TakeAll(decoder, now);
    at += 2 + length;
  }
  TakeAll(decoder, now + vantole::InputDecoder::kQuietTime * 4);
  if (decoder.Deadline()) std::abort();
  return 0;
}

// Any bytes checked as a stream, in chunks of any size on one to three threads: the findings of a
// text that is UTF-8 without NUL bytes and whose runs without a blank fit in a chunk are those of
// the whole text, byte for byte; any other input ends with an error.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scan/utf8_validation.h"
#include "support/streamed_json.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// The longest run of bytes that holds no blank and no line end. The stream takes a run that fills
// a chunk for data, where the whole text reads it as words; so it does with a run one byte
// shorter and a CR after it, which may be the first half of a CR LF and so ends no line yet.
std::size_t LongestRun(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = c == ' ' || c == '\t' || c == '\n' || c == '\r' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  if (size < 2) return 0;
  const std::size_t chunk_size = 8 + data[0] % 120;
  const std::size_t threads = 1 + data[1] % 3;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

  const int input = ::memfd_create("stream_check_fuzz", 0);
  Require(input >= 0);
  Require(::write(input, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
  Require(::lseek(input, 0, SEEK_SET) == 0);
  const auto [streamed, outcome] =
      StreamJson(input, {threads, chunk_size, std::nullopt}, StreamFixtureIndex());
  ::close(input);

  if (FindInvalidUtf8(text) || text.find('\0') != std::string_view::npos) {
    Require(!outcome.error.empty());
    return 0;
  }
  Require(outcome.error.empty());
  if (LongestRun(text) + 1 >= chunk_size) return 0;
  const std::string whole = WholeJson(text, StreamFixtureIndex());
  Require(streamed == whole);
  Require(outcome.found == !whole.empty());
  return 0;
}

// Any key stream into the query loop over the small dictionary. Nothing but F10 may end the run;
// wherever the keys run out the word is at most 15 letters of LowerLetters and the cursor is in
// a window that fits the 80 x 25 screen; F10 after the keys then ends with exit code 0.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "app/program.h"
#include "app/query_loop.h"
#include "console/keys.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"
#include "text/letters.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// Shorthands for the extended keys that do something, so that the fuzzer finds them at once.
constexpr Code kShorthands[] = {scan::kF1,   scan::kF2,   scan::kUp,  scan::kDown, scan::kPgUp,
                                scan::kPgDn, scan::kHome, scan::kEnd, scan::kLeft, scan::kRight,
                                scan::kDel,  scan::kIns,  scan::kF3,  scan::kF9};
constexpr std::uint8_t kFirstShorthand = 0xF0;
constexpr std::uint8_t kAnyExtended = 0xFF;

// Bytes below 0xF0 are plain keys of that code, 0xF0 on the shorthands above, and 0xFF takes the
// next byte as a scan code. Neither F10 nor the code 0 of a Ctrl-Break can come out.
std::vector<Key> KeysOf(std::span<const std::uint8_t> bytes) {
  std::vector<Key> keys;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const std::uint8_t byte = bytes[at];
    if (byte == kAnyExtended) {
      if (++at < bytes.size() && bytes[at] != scan::kF10) keys.push_back(Extended(bytes[at]));
    } else if (byte >= kFirstShorthand) {
      keys.push_back(Extended(kShorthands[(byte - kFirstShorthand) % std::size(kShorthands)]));
    } else if (byte != 0) {
      keys.push_back(Plain(byte));
    }
  }
  return keys;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckWord(const std::string& prompt_row) {
  static const std::string prompt = "Tìm chữ: ";
  if (!prompt_row.starts_with(prompt)) return;
  const std::optional<Text> word = FromUtf8(std::string_view(prompt_row).substr(prompt.size()));
  Check(word && word->size() <= kWordCapacity);
  for (std::size_t i = 0; i < word->size(); ++i) Check(IsLowerLetter(CodeAt(*word, i)));
}

void CheckScreen(const Screen& screen) {
  const Window& w = screen.window();
  Check(1 <= w.left && w.left <= w.right && w.right <= kScreenColumns);
  Check(1 <= w.top && w.top <= w.bottom && w.bottom <= kScreenRows);
  Check(w.left <= screen.CursorColumn() && screen.CursorColumn() <= w.right);
  Check(w.top <= screen.CursorRow() && screen.CursorRow() <= w.bottom);
}

RunResult Run(TestMachine& machine, const std::vector<Key>& keys, std::string_view after) {
  static const std::string data = FixtureBytes(WorkedExampleFile());
  machine.AddFile("vantole.dat", data);
  machine.Type(keys);
  machine.Type(after);
  return machine.Run(ProgramEntry);
}

}  // namespace
}  // namespace vantole

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantole;
  const std::vector<Key> keys = KeysOf(std::span(data, size));

  TestMachine stopped;
  Check(!Run(stopped, keys, "").ended);
  CheckWord(stopped.Rows()[2]);
  CheckScreen(stopped.screen());

  // Esc leaves a page or a result list, and is ignored at the prompt.
  TestMachine ended;
  const RunResult result = Run(ended, keys, "<Esc><F10>");
  Check(result.ended && result.exit_code == 0 && result.report.empty() && ended.KeysLeft() == 0);
  return 0;
}

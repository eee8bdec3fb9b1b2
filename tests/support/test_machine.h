// The machine that tests run the program on: scripted keys, files in memory, a speaker on a
// virtual clock, and the screen read back as UTF-8 text and colours.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/machine.h"
#include "support/key_script.h"
#include "support/memory_file.h"

namespace vantole {

struct RunResult {
  bool ended = false;  // by EndProgram or a run-time error, not by the keys running out
  int exit_code = 0;
  std::string report;
};

struct Tone {
  int hertz;
  int milliseconds;
  friend bool operator==(const Tone&, const Tone&) = default;
};

class TestMachine final : public Host {
 public:
  explicit TestMachine(AdapterKind adapter = AdapterKind::kVga);

  Machine& machine() { return machine_; }
  const Screen& screen() const { return machine_.screen; }

  void AddFile(std::string name, std::string_view bytes, FileFaults faults = {});
  void AddFile(std::string name, std::span<const std::uint8_t> bytes, FileFaults faults = {});
  // Every name the program asked to open, found or not, in order.
  const std::vector<std::string>& OpenedFiles() const { return opened_; }
  const std::vector<std::string>& ClosedFiles() const { return *closed_; }

  void Type(std::string_view script);  // the text form of key_script.h
  void Type(const std::vector<Key>& keys);
  std::size_t KeysLeft() const { return script_.size(); }

  // Runs `program` as the running machine until it ends the program, or until it waits for a key
  // when none is left; the screen is then as it was shown at that wait.
  RunResult Run(const std::function<void()>& program);

  // The 25 screen rows as UTF-8; a code that is no character shows as U+FFFD.
  std::vector<std::string> Rows() const;           // trailing blanks trimmed
  std::vector<std::string> UntrimmedRows() const;  // 80 characters each
  // The trimmed rows, each ended by '\n', with the empty rows at the bottom left out.
  std::string ScreenText() const;
  Colors ColorsAt(int column, int row) const { return screen().At(column, row).colors; }
  int CursorColumn() const { return screen().CursorColumn(); }
  int CursorRow() const { return screen().CursorRow(); }

  const std::vector<Tone>& Tones() const { return tones_; }
  long long ClockMilliseconds() const { return clock_ms_; }
  int Bells() const { return bells_; }
  int Waits() const { return waits_; }

  // Host
  Key WaitForKey(const Screen& screen) override;
  std::optional<Key> PollKey() override;
  void DropPendingKeys() override;
  bool TakeBreak() override;
  void Ring() override { ++bells_; }
  void SoundOn(int hertz) override;
  void SoundOff() override;
  void Pause(int milliseconds) override { clock_ms_ += milliseconds; }
  std::unique_ptr<DosFile> OpenFile(std::string_view name) override;

 private:
  struct StoredFile {
    std::string bytes;
    FileFaults faults;
  };

  Machine machine_;
  std::deque<ScriptedKey> script_;
  std::map<std::string, StoredFile, std::less<>> files_;
  std::vector<std::string> opened_;
  std::shared_ptr<std::vector<std::string>> closed_ = std::make_shared<std::vector<std::string>>();
  std::vector<Tone> tones_;
  std::optional<std::pair<int, long long>> sounding_;  // hertz, since when
  long long clock_ms_ = 0;
  int bells_ = 0;
  int waits_ = 0;
};

}  // namespace vantole

/*
 * Acts as the host of a Machine and feeds it from one queue of scripted keys. Type fills the
 * queue, Run starts the program, and the key methods take from the front until WaitForKey finds
 * nothing left and throws, which Run turns into an ordinary result. Pause alone moves the virtual
 * clock, and tones are measured on it, so no real time passes.
 */
#include "support/test_machine.h"

#include <algorithm>

#include "console/program_end.h"
#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Thrown by a wait that finds no key left; only Run catches it.
struct KeysRanOut {};

// Columns count from 1, so last is also the number of characters kept; a blank row trims to 0 and
// gives an empty string. Trimming looks at the code alone, so coloured blanks go too.
std::string RowText(const Screen& screen, int row, bool trimmed) {
  int last = kScreenColumns;
  if (trimmed) {
    while (last > 0 && screen.At(last, row).code == ' ') --last;
  }
  std::string text;
  for (int column = 1; column <= last; ++column) {
    AppendUtf8(text, UnicodeOf(screen.At(column, row).code).value_or(U'\uFFFD'));
  }
  return text;
}

}  // namespace

TestMachine::TestMachine(AdapterKind adapter) : machine_(*this, adapter) {}

void TestMachine::AddFile(std::string name, std::string_view bytes, FileFaults faults) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  AddFile(std::move(name), std::span(data, bytes.size()), faults);
}

void TestMachine::AddFile(std::string name, std::span<const std::uint8_t> bytes,
                          FileFaults faults) {
  files_[std::move(name)] = StoredFile{{bytes.begin(), bytes.end()}, faults};
}

void TestMachine::Type(std::string_view script) {
  for (const ScriptedKey& key : ParseKeyScript(script)) script_.push_back(key);
}

void TestMachine::Type(const std::vector<Key>& keys) {
  for (const Key& key : keys) script_.push_back({key});
}

RunResult TestMachine::Run(const std::function<void()>& program) {
  const MachineSession session(machine_);
  try {
    program();
  } catch (const ProgramEnd& end) {
    return {true, end.exit_code, end.report};
  } catch (const KeysRanOut&) {
  }
  // Reached both when the program returns by itself and when the keys run out; ended stays false
  // for either.
  return {};
}

std::vector<std::string> TestMachine::Rows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowText(screen(), row, true));
  return rows;
}

std::vector<std::string> TestMachine::UntrimmedRows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowText(screen(), row, false));
  return rows;
}

std::string TestMachine::ScreenText() const {
  std::vector<std::string> rows = Rows();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + '\n';
  return text;
}

Key TestMachine::WaitForKey(const Screen&) {
  ++waits_;
  if (script_.empty()) throw KeysRanOut{};
  // The break is reported but stays at the front, so further waits and polls report it again until
  // TakeBreak removes it.
  if (script_.front().is_break) return kBreakKey;
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

std::optional<Key> TestMachine::PollKey() {
  // Unlike a wait, a poll that finds no key is an ordinary answer and does not stop the run.
  if (script_.empty()) return std::nullopt;
  if (script_.front().is_break) return kBreakKey;
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

void TestMachine::DropPendingKeys() {
  // Every scripted key has been typed already, but those after a break come after it.
  while (!script_.empty() && !script_.front().is_break) script_.pop_front();
}

bool TestMachine::TakeBreak() {
  // Only a break at the very front counts: in "a<Break>" the a must be taken or dropped first.
  if (script_.empty() || !script_.front().is_break) return false;
  script_.pop_front();
  return true;
}

void TestMachine::SoundOn(int hertz) {
  // Ends a tone still sounding, so that it is recorded: SoundOn(440), Pause(100), SoundOn(880)
  // stores {440, 100} here.
  SoundOff();
  sounding_ = {hertz, clock_ms_};
}

void TestMachine::SoundOff() {
  if (!sounding_) return;
  tones_.push_back({sounding_->first, static_cast<int>(clock_ms_ - sounding_->second)});
  sounding_.reset();
}

std::unique_ptr<DosFile> TestMachine::OpenFile(std::string_view name) {
  opened_.emplace_back(name);
  const auto found = files_.find(name);
  if (found == files_.end()) return nullptr;
  // The callback holds its own share of the closed list and a copy of the name, so the file does
  // not depend on the machine outliving it.
  return std::make_unique<MemoryFile>(
      found->second.bytes, found->second.faults,
      [closed = closed_, name = found->first] { closed->push_back(name); });
}

}  // namespace vantole

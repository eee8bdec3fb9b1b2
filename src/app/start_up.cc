#include "app/start_up.h"

#include <array>
#include <optional>
#include <string_view>

#include "app/data_file.h"
#include "app/publisher_texts.h"
#include "console/adapter.h"
#include "console/console.h"
#include "console/dos_file.h"
#include "console/machine.h"
#include "console/program_end.h"
#include "console/refusal.h"
#include "console/video_bios.h"
#include "dict/data_file_format.h"
#include "dict/load.h"
#include "text/control_codes.h"
#include "text/display_literal.h"
#include "text/letter_table.h"
#include "text/utf8.h"

namespace vantole {

namespace {

constexpr int kBlack = 0;
constexpr int kCyan = 3;

[[noreturn]] void Refuse(TextView message) {
  Beep(kBeepHertz);
  RefuseToStart(message);
}

// The data file's name as the screen can show it: a character that the screen has not, or a
// control character, is shown as "?".
Text ShownName(std::string_view path) {
  Text shown;
  for (std::size_t at = 0; at < path.size();) {
    const Utf8Step step = DecodeUtf8(path, at);
    const std::optional<Code> code =
        step.character >= U' ' ? DisplayCodeOf(step.character) : std::nullopt;
    shown += static_cast<char>(code.value_or('?'));
    at += step.length;
  }
  return shown;
}

// The dictionary after the fonts. A file that cannot be read ends the program with the read
// error; a damaged one, once closed, is refused with its name and its damage line, the same
// characters on the screen and in the report.
void LoadDictionary(DosFile& file, Dictionary& dictionary) {
  const LoadResult result = ReadDictionary(AvailableBytes(file), dictionary);
  if (result.status == LoadStatus::kUnreadable) RunTimeError(error_number::kRead);
  CloseFile(file);
  if (result.status == LoadStatus::kDamaged) {
    Refuse(Text("Damaged data file \"") + ShownName(DataFile()) + "\": " + result.damage);
  }
}

}  // namespace

void InstallFont(DosFile& file) {
  const int height = HasVga() ? kTallFontLines : kShortFontLines;
  const std::size_t font_size = height == kTallFontLines ? kFont16Bytes : kFont14Bytes;
  std::array<std::uint8_t, kFont16Bytes> glyphs{};
  std::size_t delivered = ReadTolerant(file, std::span(glyphs).first(kFont14Bytes));
  if (height == kTallFontLines) delivered = ReadTolerant(file, glyphs);
  if (delivered != font_size) {
    WriteChar(kBell);
    RefuseToStart("Unable to read EGA/VGA font file. Program terminated."_dc);
  }
  {
    const FarBuffer lease(glyphs);
    Registers registers;
    registers.ax = 0x1110;
    registers.bx = static_cast<std::uint16_t>(height << 8);
    registers.cx = 0x0100;
    registers.dx = 0x0000;
    registers.es = lease.segment();
    registers.bp = lease.offset();
    CallVideoBios(registers);
  }
  SetCursorShape();
  if (height == kShortFontLines) ReadTolerant(file, glyphs);
}

TextView TitleLine() {
  static const Text line = Text(" ") + Text(PublisherName()) + Text(" - Bảng VANTOLE v1.1"_dc) +
                           Text(7, ' ') + Text("F1-Giúp đỡ"_dc) + "  F2-" +
                           Text(PublisherShortName()) + "  " + Text("F10-Ra"_dc) + " ";
  return line;
}

void StartUp(Dictionary& dictionary) {
  SetTextMode(3);
  if (!HasVga() && !HasEga()) Refuse("Program cannot run without EGA/VGA cards"_dc);
  SetBreakChecking(true);
  // Read-only: a data file that the user may read but not write serves as well.
  const std::unique_ptr<DosFile> file = RunningMachine().host.OpenFile(DataFile());
  if (!file) Refuse("Cannot find data file \"vantole.dat\""_dc);
  InstallFont(*file);
  LoadDictionary(*file, dictionary);
  ClearWindow();
  SetBackColor(kCyan);
  SetTextColor(kBlack);
  MoveCursor(1, 1);
  WriteText(TitleLine());
  WriteLine();
  SetQueryWindow();
  SetBackColor(kBlack);
  SetTextColor(kCyan);
}

void SetQueryWindow() {
  SetWindow(1, 2, 80, 25);
}

void ShutDown() {
  SetTextMode(3);
  EndProgram(0);
}

}  // namespace vantole

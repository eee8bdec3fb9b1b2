#include "console/video_bios.h"

#include <algorithm>
#include <cstddef>

#include "console/machine.h"

namespace vantole {

namespace {

constexpr std::uint8_t kColorTextMode = 3;
constexpr std::uint8_t kDefaultCursorStart = 6;
constexpr std::uint8_t kDefaultCursorEnd = 7;

bool HasFontMemory(const VideoAdapter& adapter) {
  return adapter.kind != AdapterKind::kNone;
}

void SetMode(Machine& machine, Registers& registers) {
  if ((registers.al() & 0x7F) != kColorTextMode) return;
  machine.screen.Reset();
  // The mode switch brings back the built-in font, which lives in the adapter's own memory.
  machine.adapter.font.fill(0);
  machine.adapter.glyph_height = 0;
  machine.adapter.cursor_start = kDefaultCursorStart;
  machine.adapter.cursor_end = kDefaultCursorEnd;
}

void SetCursor(Machine& machine, const Registers& registers) {
  machine.adapter.cursor_start = registers.ch();
  machine.adapter.cursor_end = registers.cl();
}

// Copies CX glyphs of BH bytes from ES:BP into block BL from glyph DX. A request that names no
// lent buffer, reads past its end or writes past the font is refused without a word, as a BIOS
// gives no answer to this call.
void LoadUserFont(Machine& machine, const Registers& registers) {
  VideoAdapter& adapter = machine.adapter;
  if (!HasFontMemory(adapter) || registers.bl() != 0) return;
  const std::size_t height = registers.bh();
  const std::size_t count = registers.cx;
  const std::size_t first = registers.dx;
  if (height == 0 || height > kMaxGlyphHeight || first + count > 256) return;
  const auto lent = machine.far_buffers.find(registers.es);
  if (lent == machine.far_buffers.end()) return;
  const std::span<const std::uint8_t> source = lent->second;
  if (registers.bp > source.size() || count * height > source.size() - registers.bp) return;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    const auto from = source.begin() + static_cast<std::ptrdiff_t>(registers.bp + glyph * height);
    const auto to =
        adapter.font.begin() + static_cast<std::ptrdiff_t>((first + glyph) * kMaxGlyphHeight);
    std::fill(std::copy(from, from + static_cast<std::ptrdiff_t>(height), to), to + kMaxGlyphHeight,
              std::uint8_t{0});
  }
  adapter.glyph_height = static_cast<int>(height);
}

void ReportEgaInformation(const Machine& machine, Registers& registers) {
  if (registers.bl() != 0x10 || !HasFontMemory(machine.adapter)) return;
  registers.set_bh(0x00);  // colour display
  registers.set_bl(0x03);  // 256K of display memory
  registers.cx = 0x0009;   // no feature bits; switches for an enhanced colour display
}

void ReportDisplayCombination(const Machine& machine, Registers& registers) {
  if (registers.al() != 0x00 || machine.adapter.kind != AdapterKind::kVga) return;
  registers.set_al(0x1A);  // supported
  registers.set_bl(machine.adapter.display_code);
  registers.set_bh(0x00);  // no second display
}

}  // namespace

void CallVideoBios(Registers& registers) {
  Machine& machine = RunningMachine();
  switch (registers.ah()) {
    case 0x00:
      SetMode(machine, registers);
      break;
    case 0x01:
      SetCursor(machine, registers);
      break;
    case 0x11:
      if (registers.al() == 0x10) LoadUserFont(machine, registers);
      break;
    case 0x12:
      ReportEgaInformation(machine, registers);
      break;
    case 0x1A:
      ReportDisplayCombination(machine, registers);
      break;
    default:
      break;
  }
}

FarBuffer::FarBuffer(std::span<const std::uint8_t> bytes) {
  auto& lent = RunningMachine().far_buffers;
  std::uint16_t segment = 0x1000;
  while (lent.contains(segment)) ++segment;
  segment_ = segment;
  lent.emplace(segment_, bytes);
}

FarBuffer::~FarBuffer() {
  RunningMachine().far_buffers.erase(segment_);
}

}  // namespace vantole

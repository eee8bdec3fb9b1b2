// The video BIOS of the virtual PC: a register set handed to interrupt 10h, served over the
// video adapter that the machine was built with.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vantole {

struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;

  std::uint8_t ah() const { return static_cast<std::uint8_t>(ax >> 8); }
  std::uint8_t al() const { return static_cast<std::uint8_t>(ax); }
  std::uint8_t bh() const { return static_cast<std::uint8_t>(bx >> 8); }
  std::uint8_t bl() const { return static_cast<std::uint8_t>(bx); }
  std::uint8_t ch() const { return static_cast<std::uint8_t>(cx >> 8); }
  std::uint8_t cl() const { return static_cast<std::uint8_t>(cx); }
  void set_ah(std::uint8_t v) { ax = static_cast<std::uint16_t>((ax & 0x00FF) | (v << 8)); }
  void set_al(std::uint8_t v) { ax = static_cast<std::uint16_t>((ax & 0xFF00) | v); }
  void set_bh(std::uint8_t v) { bx = static_cast<std::uint16_t>((bx & 0x00FF) | (v << 8)); }
  void set_bl(std::uint8_t v) { bx = static_cast<std::uint16_t>((bx & 0xFF00) | v); }
  void set_ch(std::uint8_t v) { cx = static_cast<std::uint16_t>((cx & 0x00FF) | (v << 8)); }
  void set_cl(std::uint8_t v) { cx = static_cast<std::uint16_t>((cx & 0xFF00) | v); }
};

enum class AdapterKind { kVga, kEga, kNone };

inline constexpr int kMaxGlyphHeight = 32;

// The active displays that a VGA names in its display combination code.
inline constexpr std::uint8_t kAnalogueMonochromeDisplay = 0x07;
inline constexpr std::uint8_t kAnalogueColourDisplay = 0x08;

struct VideoAdapter {
  AdapterKind kind = AdapterKind::kVga;
  // The active display that a VGA names in its display combination code; 04h is an EGA colour
  // display.
  std::uint8_t display_code = kAnalogueColourDisplay;
  // Font block 0: 256 glyphs of kMaxGlyphHeight bytes each, glyph c at c * kMaxGlyphHeight.
  std::array<std::uint8_t, 256 * kMaxGlyphHeight> font{};
  int glyph_height = 0;  // of the loaded user font; 0 while the built-in font is in use
  std::uint8_t cursor_start = 6;
  std::uint8_t cursor_end = 7;
};

// Interrupt 10h on the running machine: 00h set mode, 01h cursor shape, 11h/10h load a user font
// from ES:BP, 12h/BL=10h EGA information, 1Ah display combination code. Unknown functions leave
// the registers as they are.
void CallVideoBios(Registers& registers);

// Lends a buffer a segment:offset address for ES:BP while the lease lives.
class FarBuffer {
 public:
  explicit FarBuffer(std::span<const std::uint8_t> bytes);
  ~FarBuffer();
  FarBuffer(const FarBuffer&) = delete;
  FarBuffer& operator=(const FarBuffer&) = delete;
  std::uint16_t segment() const { return segment_; }
  std::uint16_t offset() const { return 0; }

 private:
  std::uint16_t segment_;
};

}  // namespace vantole

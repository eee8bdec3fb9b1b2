/*
 * Turns the bytes of a console font into glyph bitmaps and a map from characters to glyph numbers.
 * ParsePsfFont chooses a parser by the magic number at the start. Either parser takes the header
 * first, then copies the glyphs, then walks the Unicode table that begins right behind them. Reads
 * go through one bounds-checked reader, so a font cut short ends in a SourceError naming it.
 */
#include "builder/psf_font.h"

#include "builder/source_error.h"
#include "builder/source_file.h"
#include "text/utf8.h"

namespace vantole {

namespace {

constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;
constexpr std::uint32_t kPsf2HasTable = 0x01;

// Holds a view and a reference, not copies, so the bytes and the name must outlive it.
class FontBytes {
 public:
  FontBytes(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {}

  [[noreturn]] void Fail(const std::string& what) const { throw SourceError(name_ + ": " + what); }
  std::size_t Size() const { return bytes_.size(); }
  std::uint8_t Byte(std::size_t at) const {
    if (at >= bytes_.size()) Fail("ends too early for a PSF font");
    return static_cast<std::uint8_t>(bytes_[at]);
  }
  // Starts at the highest byte and shifts down: the bytes 36 04 (hex) give 0x04, then 0x0436.
  std::uint32_t Little(std::size_t at, int count) const {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | Byte(at + static_cast<unsigned>(i));
    return value;
  }
  std::string_view View(std::size_t at, std::size_t count) const {
    // Comparing count with what remains, after at is known to be inside, avoids the sum at +
    // count, which could wrap around.
    if (at > bytes_.size() || count > bytes_.size() - at) Fail("ends too early for a PSF font");
    return bytes_.substr(at, count);
  }

 private:
  std::string_view bytes_;
  const std::string& name_;
};

// Needs font.bytes_per_glyph set beforehand. The callers then use the size of font.glyphs to find
// where the table starts.
void TakeGlyphs(const FontBytes& in, std::size_t at, std::size_t count, PsfFont& font) {
  const std::string_view glyphs =
      in.View(at, count * static_cast<std::size_t>(font.bytes_per_glyph));
  font.glyphs.assign(glyphs.begin(), glyphs.end());
}

// Version 1: per glyph, 16-bit little-endian characters up to 0xFFFF; 0xFFFE opens sequences.
PsfFont ParseVersion1(const FontBytes& in) {
  const std::uint8_t mode = in.Byte(2);
  PsfFont font;
  // A row is one byte, as the width stays at its default of 8, so the height is also the glyph's
  // size in bytes.
  font.height = font.bytes_per_glyph = in.Byte(3);
  if (font.height == 0) in.Fail("has glyphs of height 0");
  const int count = (mode & kPsf1Has512) ? 512 : 256;
  if (!(mode & (kPsf1HasTable | kPsf1HasSequences))) in.Fail("has no Unicode table");
  TakeGlyphs(in, 4, static_cast<std::size_t>(count), font);
  std::size_t at = 4 + font.glyphs.size();
  for (int glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      const std::uint32_t character = in.Little(at, 2);
      at += 2;
      if (character == 0xFFFF) break;
      if (character == 0xFFFE) in_sequence = true;
      // The sequence marker sets the flag before this test, so neither it nor what follows it up
      // to 0xFFFF is stored. A character listed under two glyphs keeps the first, because emplace
      // does not overwrite.
      if (!in_sequence) font.glyph_of.emplace(character, glyph);
    }
  }
  return font;
}

// Version 2: per glyph, UTF-8 characters up to 0xFF; 0xFE opens sequences.
PsfFont ParseVersion2(const FontBytes& in) {
  const std::uint32_t header_size = in.Little(8, 4);
  const std::uint32_t flags = in.Little(12, 4);
  const std::uint32_t count = in.Little(16, 4);
  PsfFont font;
  // A field too large for int turns negative in these casts and is refused by the range checks
  // below.
  font.bytes_per_glyph = static_cast<int>(in.Little(20, 4));
  font.height = static_cast<int>(in.Little(24, 4));
  font.width = static_cast<int>(in.Little(28, 4));
  if (!(flags & kPsf2HasTable)) in.Fail("has no Unicode table");
  constexpr int kMaxGlyphBytes = 4096;
  if (count == 0 || count > 65536 || font.bytes_per_glyph <= 0 ||
      font.bytes_per_glyph > kMaxGlyphBytes) {
    in.Fail("has an impossible glyph count or size");
  }
  // No glyph of at most kMaxGlyphBytes bytes is taller or wider than this, and the sums below
  // stay far from overflowing.
  if (font.height <= 0 || font.width <= 0 || font.height > kMaxGlyphBytes ||
      font.width > 8 * kMaxGlyphBytes) {
    in.Fail("has an impossible glyph height or width");
  }
  // Rows are padded to whole bytes: a width of 9 takes (9 + 7) / 8 = 2 bytes, so 16 lines must
  // make 32 bytes per glyph.
  const long row_bytes = (font.width + 7) / 8;
  if (font.bytes_per_glyph != font.height * row_bytes) {
    in.Fail("says its glyphs take " + std::to_string(font.bytes_per_glyph) + " bytes, but " +
            std::to_string(font.height) + " lines of " + std::to_string(font.width) +
            " dots take " + std::to_string(font.height * row_bytes));
  }
  TakeGlyphs(in, header_size, count, font);
  std::size_t at = header_size + font.glyphs.size();
  for (int glyph = 0; glyph < static_cast<int>(count); ++glyph) {
    bool in_sequence = false;
    for (;;) {
      // Neither 0xFF nor 0xFE can occur in UTF-8, so both are tested before decoding. Byte also
      // proves that at lies inside the font, which keeps the subtraction below from wrapping.
      const std::uint8_t lead = in.Byte(at);
      if (lead == 0xFF) {
        ++at;
        break;
      }
      if (lead == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      // Four bytes is the longest UTF-8 character; close to the font's end the window shrinks to
      // what is left.
      const std::string_view rest = in.View(at, std::min<std::size_t>(4, in.Size() - at));
      const Utf8Step step = DecodeUtf8(rest, 0);
      if (step.character == kInvalidUtf8) in.Fail("has a Unicode table that is not UTF-8");
      at += step.length;
      if (!in_sequence) font.glyph_of.emplace(step.character, glyph);
    }
  }
  return font;
}

}  // namespace

PsfFont ParsePsfFont(std::string_view bytes, const std::string& name) {
  const FontBytes in(bytes, name);
  // The sizes cover the fixed header fields of each version, and testing them first makes a tiny
  // file fail as no PSF font rather than as one that ends too early.
  if (bytes.size() >= 4 && in.Little(0, 2) == 0x0436) return ParseVersion1(in);
  if (bytes.size() >= 32 && in.Little(0, 4) == 0x864AB572) return ParseVersion2(in);
  in.Fail("is no PSF font");
}

PsfFont ReadPsfFont(const std::string& path) {
  return ParsePsfFont(ReadSourceFile(path, kMaxFontBytes), path);
}

}  // namespace vantole

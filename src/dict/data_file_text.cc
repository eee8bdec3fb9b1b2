/*
 * Turns a loaded data file into text for people to read. The dump and the summary both walk the
 * blocks entry by entry: the dump decodes each syllable code through the rhyme table, while the
 * summary only adds up bytes and kinds. Neither changes the loaded data.
 */
#include "dict/data_file_text.h"

#include <algorithm>
#include <array>

#include "dict/entry.h"
#include "dict/syllable.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// Indexed by an entry's kind as a number, so the order here must stay that of the kind's values.
constexpr std::array<const char*, 4> kKindNames{"Phrase", "Gloss", "HeadFirst", "HeadLast"};

// A glyph counts as drawn when at least one of its rows is nonzero, so an all-blank glyph is not
// counted. With 14 lines, glyph 65 is bytes 910 to 923 of the font.
std::string FontLine(std::span<const std::uint8_t> font, int lines) {
  int drawn = 0;
  for (std::size_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    const auto rows =
        font.subspan(glyph * static_cast<std::size_t>(lines), static_cast<std::size_t>(lines));
    if (std::any_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row != 0; })) ++drawn;
  }
  return "font: " + std::to_string(lines) + " lines, " + std::to_string(drawn) + " of " +
         std::to_string(kGlyphCount) + " glyphs drawn\n";
}

std::string Syllable(const RhymeTable& rhymes, SyllableCode code) {
  return ToUtf8(DecodeSyllable(rhymes, code));
}

}  // namespace

std::string DumpText(const LoadedDataFile& loaded) {
  const std::span<const std::uint8_t> fonts(loaded.fonts);
  // The first 3584 bytes are the 14-line font and the rest is the 16-line one; both spans need the
  // fonts at their full size, as ReadDataFile leaves them.
  std::string out = FontLine(fonts.first(kFont14Bytes), kShortFontLines) +
                    FontLine(fonts.subspan(kFont14Bytes), kTallFontLines);
  const RhymeTable& rhymes = loaded.dictionary.rhymes;
  out += "rhymes: " + std::to_string(RhymeCount(rhymes)) + "\n";
  for (int i = 1; i <= RhymeCount(rhymes); ++i) {
    out += "  " + std::to_string(i) + " \"" + ToUtf8(Rhyme(rhymes, i)) + "\"\n";
  }
  const auto blocks = Blocks(loaded.dictionary.blocks);
  out += "blocks: " + std::to_string(blocks.size()) + "\n";
  int number = 0;
  for (const EntryBlock& block : blocks) {
    out += "block " + std::to_string(++number) + ": key " +
           ToUtf8(TextView(reinterpret_cast<const char*>(&block.key_letter), 1)) + ", " +
           std::to_string(block.size) + " bytes\n";
    ForEachEntry(block, [&](const Entry& entry) {
      out += std::string("  ") + kKindNames[static_cast<std::size_t>(entry.kind)] + " " +
             Syllable(rhymes, entry.head) + ":";
      for (int i = 0; i < entry.Count(); ++i) out += " " + Syllable(rhymes, entry.Listed(i));
      out += "\n";
    });
  }
  return out;
}

std::string SummaryLine(const LoadedDataFile& loaded) {
  std::array<int, 4> kinds{};
  std::size_t bytes = 0;
  const auto blocks = Blocks(loaded.dictionary.blocks);
  for (const EntryBlock& block : blocks) {
    bytes += block.size;
    ForEachEntry(block, [&](const Entry& entry) { ++kinds[static_cast<std::size_t>(entry.kind)]; });
  }
  std::string line = std::to_string(RhymeCount(loaded.dictionary.rhymes)) + " rhymes, " +
                     std::to_string(blocks.size()) + " blocks of " + std::to_string(bytes) +
                     " bytes; entries:";
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    // Only kind 0 goes without a comma, as in "entries: 5 Phrase, 0 Gloss"; a kind with no entries
    // is still listed.
    line += std::string(kind ? ", " : " ") + std::to_string(kinds[kind]) + " " + kKindNames[kind];
  }
  return line;
}

}  // namespace vantole

/*
 * Turns fixtures written in UTF-8 into the bytes of a data file, and those bytes into a loaded
 * Dictionary. FixtureBytes serializes a well-formed file first and only then patches in wrong
 * counts, sizes and extra bytes; SectionBytes cuts the fonts off that result, and LoadFixture
 * reads what is left. Entries hold codes that depend on each rhyme's place, so the rhymes must be
 * complete and in their final order before CodeOf or EntryOf is called.
 */
#include "support/fixture_file.h"

#include <algorithm>
#include <stdexcept>

#include "dict/load.h"
#include "dict/syllable.h"
#include "support/memory_file.h"
#include "text/unicode.h"

namespace vantole {

namespace {

Text Display(std::string_view utf8) {
  std::optional<Text> text = FromUtf8(utf8);
  if (!text) throw std::invalid_argument("not in DisplayCharset: " + std::string(utf8));
  return *text;
}

std::size_t LittleEndianAt(const std::string& bytes, std::size_t at) {
  return LittleEndian16(static_cast<std::uint8_t>(bytes[at]),
                        static_cast<std::uint8_t>(bytes[at + 1]));
}

// Overwrites the two bytes in place, so offsets after them stay valid.
void SetLittleEndianAt(std::string& bytes, std::size_t at, std::size_t value) {
  std::string number;
  AppendLittleEndian16(number, value);
  bytes.replace(at, 2, number);
}

}  // namespace

SyllableCode FixtureFile::CodeOf(std::string_view syllable) const {
  const Text text = Display(syllable);
  const SplitSyllable split = SplitInitial(text);
  // Codes count rhymes from 1: a match at rhymes[0] gives 1. If a rhyme is listed twice, the first
  // one wins.
  for (std::size_t i = 0; i < rhymes.size(); ++i) {
    if (Display(rhymes[i]) == split.rest) {
      return MakeSyllableCode(split.initial_class, static_cast<int>(i + 1));
    }
  }
  throw std::invalid_argument("no rhyme for " + std::string(syllable));
}

DataEntry FixtureFile::EntryOf(EntryKind kind, std::string_view head,
                               std::initializer_list<std::string_view> listed) const {
  DataEntry entry{kind, CodeOf(head), {}};
  for (std::string_view syllable : listed) entry.listed.push_back(CodeOf(syllable));
  return entry;
}

FixtureFile WorkedExampleFile() {
  // Sorted before any entry is made, because EntryOf looks up places in this list.
  FixtureFile file{.rhymes = ByteOrder({"a", "ả", "ã", "á", "ây", "ềm", "ại", "yếu", "iêng", "ơi",
                                        "ướt", "ẻo", "ệt", "ũ", "ượi"})};
  file.blocks = {
      {"l",
       {file.EntryOf(EntryKind::kPhrase, "lả", {"mềm", "mại"}),
        file.EntryOf(EntryKind::kHeadFirst, "lá", {"cây"}),
        file.EntryOf(EntryKind::kGloss, "lả", {"yếu"}),
        file.EntryOf(EntryKind::kGloss, "lả", {"ngả", "nghiêng"}),
        file.EntryOf(EntryKind::kHeadFirst, "lả", {"lơi", "lướt"}),
        file.EntryOf(EntryKind::kHeadLast, "lả", {"ẻo", "mệt"})}},
      {"m",
       {file.EntryOf(EntryKind::kHeadFirst, "mả", {"ma"}),
        file.EntryOf(EntryKind::kGloss, "mã", {"ma"})}},
      {"r", {file.EntryOf(EntryKind::kHeadFirst, "rũ", {"rượi", "lả"})}},
  };
  return file;
}

const std::vector<std::string>& WorkedExampleLookups() {
  static const std::vector<std::string> lookups = {"la?<Enter> ", "ma~<Enter> ", "ru~<Enter> ",
                                                   "ma<Enter> ", "<Enter> "};
  return lookups;
}

std::vector<std::string> ByteOrder(std::vector<std::string> rhymes) {
  // Compares the converted text, as UTF-8 order can differ; a rhyme outside the charset throws.
  std::ranges::sort(rhymes, [](const std::string& a, const std::string& b) {
    return CompareBytes(Display(a), Display(b)) < 0;
  });
  return rhymes;
}

std::string FixtureBytes(const FixtureFile& file) {
  DataFileParts parts{
      std::vector<std::uint8_t>(kFont14Bytes), std::vector<std::uint8_t>(kFont16Bytes), {}, {}};
  for (const std::string& rhyme : file.rhymes) parts.rhymes.push_back(Display(rhyme));
  for (const FixtureBlock& block : file.blocks) {
    parts.blocks.push_back({CodeAt(Display(block.key_letter), 0), block.entries});
  }
  std::string bytes = SerializeDataFile(parts);

  // `at` walks the true layout: rhyme count (2 bytes), text size (2), text, block count (1), then
  // the blocks. The real text size is read before a stated one replaces it, so the walk stays on
  // course.
  std::size_t at = kFontSectionsBytes;
  const std::size_t text_size = LittleEndianAt(bytes, at + 2);
  if (file.stated_rhyme_count) {
    // The cast keeps a negative count to 16 bits: -1 is written as FF FF.
    SetLittleEndianAt(bytes, at, static_cast<std::uint16_t>(*file.stated_rhyme_count));
  }
  if (file.stated_text_size) SetLittleEndianAt(bytes, at + 2, *file.stated_text_size);
  at += 4 + text_size;
  if (file.stated_block_count) bytes[at] = static_cast<char>(*file.stated_block_count);
  ++at;
  // Relies on the blocks being serialized in the order of file.blocks. Each is a key byte, a
  // two-byte size and its entries: with 10 bytes of entries and 2 extra, the extra goes in at at +
  // 13, the size becomes 12 unless one is stated, and the next block starts at at + 15.
  for (const FixtureBlock& block : file.blocks) {
    const std::size_t size = LittleEndianAt(bytes, at + 1);
    bytes.insert(at + 3 + size, block.extra);
    SetLittleEndianAt(bytes, at + 1, block.stated_size.value_or(size + block.extra.size()));
    at += 3 + size + block.extra.size();
  }
  return bytes + file.trailing;
}

std::string SectionBytes(const FixtureFile& file) {
  return FixtureBytes(file).substr(kFontSectionsBytes);
}

Dictionary LoadFixture(const FixtureFile& file) {
  MemoryFile dos_file(SectionBytes(file));
  Dictionary dictionary;
  // A default LoadResult means that no damage was found.
  if (const LoadResult result = ReadDictionary(AvailableBytes(dos_file), dictionary);
      result != LoadResult{}) {
    throw std::invalid_argument("damaged fixture: " + result.damage);
  }
  return dictionary;
}

std::optional<std::string> NamedDataFile(std::string_view name) {
  if (name == "empty") return FixtureBytes(FixtureFile{});
  if (name == "worked_example") return FixtureBytes(WorkedExampleFile());
  return std::nullopt;
}

}  // namespace vantole

/*
 * Turns a readable description of a dictionary, written in UTF-8, into the bytes of its data file,
 * and can load those bytes through ReadDictionary. Syllable codes are numbered by position in the
 * file's own rhyme list, so that list has to be complete and in byte order before entries are made
 * from it. Counts and sizes follow from the contents unless a stated value replaces them, which
 * lets a test build a file that contradicts itself. The sections are built separately so that they
 * can be used with or without the font area in front.
 */
#include "tests/dict/fixture_file.h"

#include <algorithm>
#include <stdexcept>

#include "dict/load.h"
#include "dict/syllable.h"
#include "text/unicode.h"

namespace vantole {

namespace {

Text Display(std::string_view utf8) {
  std::optional<Text> text = FromUtf8(utf8);
  if (!text) throw std::invalid_argument("not in DisplayCharset: " + std::string(utf8));
  return *text;
}

// Counts and sizes are stored low byte first, syllable codes high byte first.
void AppendLittleEndian(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

void AppendBigEndian(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value >> 8);
  bytes += static_cast<char>(value & 0xFF);
}

}  // namespace

SyllableCode FixtureFile::CodeOf(std::string_view syllable) const {
  const Text text = Display(syllable);
  const SplitSyllable split = SplitInitial(text);
  for (std::size_t i = 0; i < rhymes.size(); ++i) {
    if (Display(rhymes[i]) == split.rest) {
      // Rhyme numbers start at 1 because index 0 stands for no rhyme. The initial class takes the
      // bits above the index.
      return static_cast<SyllableCode>(split.initial_class << kRhymeIndexBits | (i + 1));
    }
  }
  throw std::invalid_argument("no rhyme for " + std::string(syllable));
}

FixtureEntry FixtureFile::EntryOf(EntryKind kind, std::string_view head,
                                  std::initializer_list<std::string_view> listed) const {
  FixtureEntry entry{kind, CodeOf(head), {}};
  for (std::string_view syllable : listed) entry.listed.push_back(CodeOf(syllable));
  return entry;
}

FixtureFile WorkedExampleFile() {
  FixtureFile file{.rhymes = ByteOrder({"ả", "ã", "á", "ây", "ềm", "ại", "yếu", "iêng", "ơi", "ướt",
                                        "ẻo", "ệt", "ũ", "ượi"})};
  // The rhymes are set in a statement of their own because EntryOf looks them up in this same
  // object.
  file.blocks = {
      {"l",
       {file.EntryOf(EntryKind::kPhrase, "lả", {"mềm", "mại"}),
        file.EntryOf(EntryKind::kHeadFirst, "lá", {"cây"}),
        file.EntryOf(EntryKind::kGloss, "lả", {"yếu"}),
        file.EntryOf(EntryKind::kGloss, "lả", {"ngả", "nghiêng"}),
        file.EntryOf(EntryKind::kHeadFirst, "lả", {"lơi", "lướt"}),
        file.EntryOf(EntryKind::kHeadLast, "lả", {"ẻo", "mệt"})}},
      {"r", {file.EntryOf(EntryKind::kHeadFirst, "rũ", {"rượi", "lả"})}},
  };
  return file;
}

std::vector<std::string> ByteOrder(std::vector<std::string> rhymes) {
  // The order is that of the display bytes, which need not be the order of the UTF-8 strings.
  std::ranges::sort(rhymes, [](const std::string& a, const std::string& b) {
    return CompareBytes(Display(a), Display(b)) < 0;
  });
  return rhymes;
}

std::string EntryBytes(const FixtureEntry& entry) {
  std::string bytes;
  // The kind takes the top two bits and the count the low six, so an entry can list at most 63
  // codes. Kind 2 with one code gives 81h.
  bytes += static_cast<char>(static_cast<int>(entry.kind) << 6 | entry.listed.size());
  AppendBigEndian(bytes, entry.head);
  for (SyllableCode code : entry.listed) AppendBigEndian(bytes, code);
  return bytes;
}

std::string RhymeSection(const FixtureFile& file) {
  std::string text;
  for (const std::string& rhyme : file.rhymes) {
    const Text letters = Display(rhyme);
    text += static_cast<char>(letters.size());
    text += letters;
  }
  std::string bytes;
  AppendLittleEndian(
      bytes, static_cast<std::uint16_t>(file.stated_rhyme_count.value_or(file.rhymes.size())));
  // The size covers the length bytes too: a, ai and an take 2 + 3 + 3 = 8.
  AppendLittleEndian(bytes, file.stated_text_size.value_or(text.size()));
  return bytes + text;
}

std::string BlockSection(const FixtureFile& file) {
  std::string bytes(1, static_cast<char>(file.stated_block_count.value_or(file.blocks.size())));
  for (const FixtureBlock& block : file.blocks) {
    std::string entries;
    for (const FixtureEntry& entry : block.entries) entries += EntryBytes(entry);
    // Added before the size is taken, so the extra bytes count as part of the block, unlike the
    // file's trailing bytes.
    entries += block.extra;
    bytes += Display(block.key_letter);
    AppendLittleEndian(bytes, block.stated_size.value_or(entries.size()));
    bytes += entries;
  }
  return bytes;
}

std::string FixtureBytes(const FixtureFile& file) {
  return std::string(kFontSectionsSize, '\0') + RhymeSection(file) + BlockSection(file) +
         file.trailing;
}

Dictionary LoadFixture(const FixtureFile& file) {
  FixtureDosFile dos_file(RhymeSection(file) + BlockSection(file));
  Dictionary dictionary;
  if (const Damage damage = ReadDictionary(dos_file, dictionary)) {
    throw std::invalid_argument("damaged fixture: " + *damage);
  }
  return dictionary;
}

std::optional<std::size_t> FixtureDosFile::Read(std::span<std::uint8_t> into) {
  // Capping the count keeps the position within the data; at the end a read gives 0, not an error.
  const std::size_t count = std::min(into.size(), bytes_.size() - position_);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, into.begin());
  position_ += count;
  return count;
}

bool FixtureDosFile::Close() {
  ++closes_;
  return true;
}

}  // namespace vantole

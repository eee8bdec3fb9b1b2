// Loading the rhyme and block sections, and naming the damage of damaged ones.
#include "dict/load.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "dict/syllable.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {

// Builds the bytes of small dictionary files, spoils or cuts them, and checks what ReadDictionary
// makes of them. Most tests start from SmallFile, change its fields, turn it into bytes with
// SectionBytes and read those from memory. A result is loaded, damaged with a line that names the
// place, or unreadable, when the file ends inside a count or size or a read fails. PrintTo stands
// in the namespace of LoadResult, outside the unnamed one, so that GoogleTest finds it and shows
// failed comparisons in words.
void PrintTo(const LoadResult& result, std::ostream* out) {
  // Indexed by the number of the status, so the names must keep the order of the enumerators.
  constexpr const char* kNames[] = {"loaded", "damaged", "unreadable"};
  *out << kNames[static_cast<int>(result.status)] << " \"" << result.damage << "\"";
}

namespace {

// Rhymes a, ai, an (the rhyme text 1 a 2 a i 2 a n); two blocks.
FixtureFile SmallFile() {
  // The rhymes come first because the file itself makes the entries below, whose codes refer to
  // rhymes by number.
  FixtureFile file{.rhymes = {"a", "ai", "an"}};
  file.blocks = {{"b", {file.EntryOf(EntryKind::kHeadFirst, "ba", {"bai", "ban"})}},
                 {"a", {file.EntryOf(EntryKind::kPhrase, "an")}}};
  return file;
}

// For tests that need only the result: the file is gone on return, and what was loaded stays in
// `dictionary`.
LoadResult Read(const std::string& sections, Dictionary& dictionary) {
  MemoryFile file(sections);
  return ReadDictionary(AvailableBytes(file), dictionary);
}

// A default LoadResult stands for success, with no damage text.
const LoadResult kLoaded{};
const LoadResult kUnreadable = LoadResult::Unreadable();

TEST(LoadDictionary, LoadsEverySectionAndLeavesTheFileToItsOwner) {
  FixtureFile file = SmallFile();
  MemoryFile dos_file(SectionBytes(file));
  Dictionary dictionary;
  EXPECT_EQ(ReadDictionary(AvailableBytes(dos_file), dictionary), kLoaded);
  // The reader must leave closing to the caller.
  EXPECT_EQ(dos_file.Closes(), 0);

  EXPECT_EQ(dictionary.rhymes.count, 3);
  // Offsets of the length bytes in the rhyme text: "a" takes 2 bytes with its length, "ai" takes
  // 3, so the rhymes start at 0, 2 and 5.
  EXPECT_EQ(dictionary.rhymes.offsets, (std::vector<std::uint16_t>{0, 2, 5}));
  EXPECT_EQ(Rhyme(dictionary.rhymes, 1), "a");
  EXPECT_EQ(Rhyme(dictionary.rhymes, 2), "ai");
  EXPECT_EQ(Rhyme(dictionary.rhymes, 3), "an");
  ASSERT_EQ(dictionary.blocks.count, 2);
  EXPECT_EQ(dictionary.blocks.slots[0].key_letter, 'b');
  // One leading byte, then 2 bytes for each code: the head and two listed ones make 1 + 3 * 2 = 7.
  // The entry of the second block has its head alone, 3 bytes.
  EXPECT_EQ(dictionary.blocks.slots[0].size, 7);
  const std::string first = EntryBytes(file.blocks[0].entries[0]);
  EXPECT_EQ(dictionary.blocks.slots[0].bytes,
            std::vector<std::uint8_t>(first.begin(), first.end()));
  EXPECT_EQ(dictionary.blocks.slots[1].key_letter, 'a');
  EXPECT_EQ(dictionary.blocks.slots[1].size, 3);
}

TEST(LoadDictionary, NeverReadsBytesAfterTheLastBlock) {
  FixtureFile file = SmallFile();
  file.trailing = std::string(5000, '\xFF');
  MemoryFile dos_file(SectionBytes(file));
  Dictionary dictionary;
  EXPECT_EQ(ReadDictionary(AvailableBytes(dos_file), dictionary), kLoaded);
  // The position must be where the file without the extra bytes ends, so reading ahead would fail
  // here even if the tables came out right.
  EXPECT_EQ(dos_file.Position(), SectionBytes(SmallFile()).size());
}

TEST(LoadDictionary, TakesEmptyTablesAndBlocks) {
  Dictionary no_rhymes;
  EXPECT_EQ(Read(SectionBytes({}), no_rhymes), kLoaded);
  EXPECT_EQ(RhymeCount(no_rhymes.rhymes), 0);
  EXPECT_EQ(no_rhymes.blocks.count, 0);
  // With no rhyme to match, the syllable gets code 0, which stands for no code.
  EXPECT_EQ(EncodeSyllable(no_rhymes.rhymes, "a"), 0);

  FixtureFile file = SmallFile();
  file.blocks = {{"a", {}}, {"b", {}}};
  Dictionary empty_blocks;
  EXPECT_EQ(Read(SectionBytes(file), empty_blocks), kLoaded);
  EXPECT_EQ(empty_blocks.blocks.count, 2);
  EXPECT_EQ(empty_blocks.blocks.slots[1].size, 0);
  EXPECT_TRUE(empty_blocks.blocks.slots[1].bytes.empty());
}

TEST(LoadDictionary, AFileEndingInsideACountOrSizeCannotBeRead) {
  // The rhyme count is at 0, the text size at 2, the 8 bytes of text at 4 and the one-byte block
  // count at 12. The first block has its letter at 13, its size at 14 and its 7 bytes from 16; the
  // second has its letter at 23 and its size at 24. Cuts inside the text or a block are left out,
  // as those count as damage.
  const std::string sections = SectionBytes(SmallFile());
  // The rhyme count, the text size, the block count, a key letter, a size: cut before and inside.
  for (const std::size_t cut : {0, 1, 2, 3, 12, 13, 14, 15, 23, 24, 25}) {
    SCOPED_TRACE(cut);
    Dictionary dictionary;
    EXPECT_EQ(Read(sections.substr(0, cut), dictionary), kUnreadable);
  }
}

struct DamageCase {
  const char* name;
  // Runs on a fresh SmallFile before the bytes are made; cut_to then shortens the bytes.
  std::function<void(FixtureFile&)> damage;
  std::size_t cut_to = std::string::npos;  // the file ends here
  // The whole expected message, compared exactly.
  std::string line;
};

TEST(LoadDictionary, NamesTheDamageOfEachBrokenInvariant) {
  // The stated_ fields make the file claim a number that its contents do not bear out. Messages
  // count rhymes, blocks and bytes from 1: with a text size of 7, rhyme 3 starts at offset 5,
  // which is byte 6, and needs 3 bytes where 2 are left. In a code the rhyme index is what remains
  // after multiples of 2048, so 2052 is 2048 + 4, rhyme 4, and 6144 is 3 * 2048, rhyme 0.
  const DamageCase cases[] = {
      {"too many rhymes", [](FixtureFile& f) { f.stated_rhyme_count = 2048; }, std::string::npos,
       "rhyme section: rhyme count 2048 is outside 0 to 2047"},
      {"negative rhyme count", [](FixtureFile& f) { f.stated_rhyme_count = -1; }, std::string::npos,
       "rhyme section: rhyme count -1 is outside 0 to 2047"},
      {"rhyme text cut short", [](FixtureFile&) {}, 9,
       "rhyme section: rhyme text cut short, 5 of its 8 bytes in the file"},
      {"more rhymes than the text holds", [](FixtureFile& f) { f.stated_rhyme_count = 4; },
       std::string::npos, "rhyme 4, byte 9: rhyme runs past the end of the rhyme text"},
      {"a rhyme longer than the text", [](FixtureFile& f) { f.stated_text_size = 7; },
       std::string::npos, "rhyme 3, byte 6: rhyme runs past the end of the rhyme text"},
      {"text after the last rhyme", [](FixtureFile& f) { f.stated_rhyme_count = 2; },
       std::string::npos, "rhyme section, byte 6: 3 bytes after the last rhyme"},
      {"rhymes out of order",
       [](FixtureFile& f) {
         // The lengths stay the same, so the sizes still agree and only the order is wrong.
         f.rhymes = {"a", "an", "ai"};
       },
       std::string::npos, "rhyme 3: not after rhyme 2 in byte order"},
      {"a rhyme twice",
       [](FixtureFile& f) {
         f.rhymes = {"a", "ai", "ai"};
       },
       std::string::npos, "rhyme 3: the same as rhyme 2"},
      {"more than 20 blocks", [](FixtureFile& f) { f.stated_block_count = 21; }, std::string::npos,
       "block section: block count 21 is above 20"},
      {"a block too large", [](FixtureFile& f) { f.blocks[1].stated_size = 32767; },
       std::string::npos, "block 2: size 32767 is above 32766"},
      {"a block cut short", [](FixtureFile& f) { f.blocks[1].stated_size = 9; }, std::string::npos,
       "block 2: cut short, 3 of its 9 bytes in the file"},
      {"an entry past its block", [](FixtureFile& f) { f.blocks[1].stated_size = 2; },
       std::string::npos, "block 2, byte 1: entry runs past the end of the block"},
      {"a head code cut by the block's end",
       [](FixtureFile& f) { f.blocks[0].extra = std::string("\x80\x08", 2); }, std::string::npos,
       "block 1, byte 8: entry runs past the end of the block"},
      {"a listed code cut by the block's end",
       [](FixtureFile& f) { f.blocks[0].extra = std::string("\x81\x08\x01", 3); },
       std::string::npos, "block 1, byte 8: entry runs past the end of the block"},
      {"a head code of rhyme 0",
       [](FixtureFile& f) { f.blocks[1].entries[0].head = MakeSyllableCode(3, 0); },
       std::string::npos,
       "block 2, byte 2: code 6144 has rhyme index 0, not in the rhyme table (3 rhymes)"},
      {"a listed code past the last rhyme",
       [](FixtureFile& f) { f.blocks[0].entries[0].listed[1] = MakeSyllableCode(1, 4); },
       std::string::npos,
       "block 1, byte 6: code 2052 has rhyme index 4, not in the rhyme table (3 rhymes)"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureFile file = SmallFile();
    c.damage(file);
    // A cut_to of npos keeps all the bytes.
    MemoryFile dos_file(SectionBytes(file).substr(0, c.cut_to));
    Dictionary dictionary;
    EXPECT_EQ(ReadDictionary(AvailableBytes(dos_file), dictionary), LoadResult::Damaged(c.line));
  }
}

TEST(LoadDictionary, AReadErrorCannotBeRead) {
  TestMachine test;
  // Offset 10 lies inside the rhyme text. A file that merely ended there would be damaged, while a
  // failed read makes it unreadable.
  test.AddFile("vantole.dat", SectionBytes(SmallFile()), {.read_error_at = 10});
  Dictionary dictionary;
  LoadResult result;
  test.Run(
      [&] { result = ReadDictionary(AvailableBytes(*test.OpenFile("vantole.dat")), dictionary); });
  EXPECT_EQ(result, kUnreadable);
}

}  // namespace
}  // namespace vantole

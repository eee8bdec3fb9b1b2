/*
 * Checks the making of the data file from the packing of entries up to the finished build.
 * PackBlocks groups the entries of each head into lettered blocks, SerializeDataFile lays fonts,
 * rhymes and blocks out as bytes, and WriteFileAtomically puts bytes in place of a file. The last
 * test runs BuildDataFile on small sources, reads the result back and compares its dump. Sizes
 * matter throughout: an entry takes 3 bytes and 2 more for each syllable code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/build.h"
#include "data/data_file_reader.h"
#include "data/data_file_text.h"
#include "data/data_file_writer.h"
#include "data/packing.h"
#include "data/source_error.h"
#include "psf_bytes.h"
#include "temp_dir.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A head whose first letter is `letter`, with one HeadFirst entry of `bytes` bytes (odd, >= 3).
HeadEntries HeadOf(char letter, int number, std::size_t bytes) {
  // An entry of 10001 bytes gets (10001 - 3) / 2 = 4999 codes, which makes 3 + 2 * 4999 bytes
  // again. An even size would come out one byte short.
  return {std::string(1, letter) + std::to_string(number),
          {{EntryKind::kHeadFirst, static_cast<SyllableCode>(number),
            std::vector<SyllableCode>((bytes - 3) / 2, 1)}}};
}

std::size_t BlockBytes(const PackedBlock& block) {
  std::size_t bytes = 0;
  for (const DataEntry& entry : block.entries) bytes += EntryBytes(entry);
  return bytes;
}

TEST(PackBlocks, GivesTheLargestLettersBlocksAndTheRestTheCatchAll) {
  std::vector<HeadEntries> heads;
  // Letters a to u (21): the larger the later, so that a and b go to the catch-all.
  for (char letter = 'a'; letter <= 'u'; ++letter) {
    // The sizes run from 3 + 2 * 97 = 197 bytes for a to 3 + 2 * 117 = 237 for u.
    heads.push_back(HeadOf(letter, 1, 3 + 2 * static_cast<std::size_t>(letter)));
  }
  const std::vector<PackedBlock> blocks = PackBlocks(heads);
  ASSERT_EQ(blocks.size(), 20u);
  for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(blocks[i].key_letter, 'c' + i);
  // The catch-all comes last and is keyed a, whichever letters it holds.
  EXPECT_EQ(blocks[19].key_letter, 'a');
  EXPECT_THAT(blocks[19].entries, ElementsAre(heads[0].entries[0], heads[1].entries[0]));
}

TEST(PackBlocks, SplitsALargeLetterBetweenHeadsAndStopsAtTheLimit) {
  std::vector<HeadEntries> heads;
  for (int i = 0; i < 5; ++i) heads.push_back(HeadOf('t', i, 10001));
  const std::vector<PackedBlock> blocks = PackBlocks(heads);
  ASSERT_EQ(blocks.size(), 3u);
  // Three heads of 10001 bytes share a block; a fourth would make 40004, so it opens a second
  // block with the same letter. A head is not divided between the two.
  EXPECT_EQ(BlockBytes(blocks[0]), 30003u);
  EXPECT_EQ(BlockBytes(blocks[1]), 20002u);
  EXPECT_EQ(blocks[1].key_letter, 't');
  // The catch-all is there even when every letter has a block of its own.
  EXPECT_TRUE(blocks[2].entries.empty());

  std::vector<HeadEntries> too_many;
  // At three heads to a block, 84 heads would need 28 blocks, more than the 20 that a file may
  // have.
  for (int i = 0; i < 21 * 4; ++i) too_many.push_back(HeadOf('t', i, 10001));
  EXPECT_THROW(PackBlocks(too_many), SourceError);
  EXPECT_TRUE(PackBlocks({}).empty());
}

TEST(SerializeDataFile, LaysOutRhymesAndBlocksWithBothByteOrders) {
  DataFileParts parts{std::vector<std::uint8_t>(kFont14Bytes, 1),
                      std::vector<std::uint8_t>(kFont16Bytes, 2),
                      {"a", "ai", "an"},
                      {{'m', {{EntryKind::kHeadLast, 0x4801, {0x1203}}}}}};
  const std::string bytes = SerializeDataFile(parts);
  // The fonts take 256 * (14 + 16) = 7680 bytes. Then come the rhyme count and text size, the
  // rhyme text, the block count, the block's letter and size, and its one entry.
  ASSERT_EQ(bytes.size(), 7680u + 4 + 8 + 1 + 3 + 5);
  // Counts and sizes have the low byte first, syllable codes the high byte first: size 5 is 05 00,
  // code 0x4801 is 48 01. Each rhyme follows its length. The literal is split because an a right
  // after \x01 would be read as a hex digit, and the length 21 is given because the text contains
  // zero bytes.
  EXPECT_EQ(bytes.substr(7680), std::string("\x03\x00\x08\x00"
                                            "\x01"
                                            "a\x02"
                                            "ai\x02"
                                            "an\x01"
                                            "m\x05\x00\xC1\x48\x01\x12\x03",
                                            21));
}

TEST(SerializeDataFile, RefusesWhatBreaksTheLimits) {
  // Each copy departs from these parts in one place: 2048 rhymes, 21 blocks, or an entry with 64
  // codes.
  const DataFileParts fitting{
      std::vector<std::uint8_t>(kFont14Bytes), std::vector<std::uint8_t>(kFont16Bytes), {}, {}};
  DataFileParts rhymes = fitting;
  for (int i = 0; i < 2048; ++i) rhymes.rhymes.push_back(std::to_string(i));
  DataFileParts blocks = fitting;
  blocks.blocks.assign(21, {'a', {}});
  DataFileParts entry = fitting;
  entry.blocks.push_back({'a', {{EntryKind::kGloss, 1, std::vector<SyllableCode>(64, 1)}}});
  for (const DataFileParts& parts : {rhymes, blocks, entry}) {
    EXPECT_THAT([&] { SerializeDataFile(parts); },
                ThrowsMessage<SourceError>(HasSubstr("does not fit the format")));
  }
}

TEST(WriteFileAtomically, ReplacesTheFileOrLeavesNothing) {
  const TempDir dir;
  const std::string path = dir.Write("vantole.dat", "old");
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_THROW(WriteFileAtomically(dir.File("no/such/folder"), "x"), SourceError);
  // Only vantole.dat may remain, so neither write left a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 1);
}

TEST(BuildDataFile, AFixtureDumpsAsItsSources) {
  const TempDir dir;
  const BuildSources sources{
      {dir.Write("words.txt", "mồ mả\nmả cha\nsữa chua\nMã Lai\nchữ số la mã\nbàn ghế\n")},
      {dir.Write("definitions.json", R"({"mả": [{"definition": "mộ"}], "sữa": []})")},
      dir.Write("font13.psf", Psf1Bytes(13)),
      dir.Write("font16.psf", Psf2Bytes(16)),
      {}};
  const std::string built = BuildDataFile(sources);
  // The same sources must give the same bytes each time.
  EXPECT_EQ(BuildDataFile(sources), built);
  LoadedDataFile loaded;
  ASSERT_EQ(ReadDataFile(dir.Write("vantole.dat", built), loaded), std::nullopt);
  // Mã Lai and bàn ghế leave no trace, not even their rhymes, and the empty definition of sữa
  // gives no gloss. Block m holds a phrase of three codes (9 bytes) and three entries of one code
  // (5 each), 24 in all. The 13-line font fills a 14-line section.
  EXPECT_EQ(DumpText(loaded),
            "font: 14 lines, 229 of 256 glyphs drawn\n"
            "font: 16 lines, 229 of 256 glyphs drawn\n"
            "rhymes: 9\n"
            "  1 \"a\"\n"
            "  2 \"ua\"\n"
            "  3 \"ộ\"\n"
            "  4 \"ữ\"\n"
            "  5 \"ữa\"\n"
            "  6 \"ồ\"\n"
            "  7 \"ố\"\n"
            "  8 \"ã\"\n"
            "  9 \"ả\"\n"
            "blocks: 3\n"
            "block 1: key m, 24 bytes\n"
            "  Phrase mã: chữ số la\n"
            "  Gloss mả: mộ\n"
            "  HeadFirst mả: cha\n"
            "  HeadLast mả: mồ\n"
            "block 2: key s, 5 bytes\n"
            "  HeadFirst sữa: chua\n"
            "block 3: key a, 0 bytes\n");
  EXPECT_EQ(SummaryLine(loaded),
            "9 rhymes, 3 blocks of 29 bytes; entries: 1 Phrase, 1 Gloss, 2 HeadFirst, 1 HeadLast");
}

}  // namespace
}  // namespace vantole

/*
 * Takes the data file from packed entries to a finished file on disk. PackBlocks shares the
 * entries of the heads out among blocks by first letter, SerializeDataFile turns the parts into
 * bytes, and WriteFileAtomically with TemporaryFile puts bytes in place whole or not at all. The
 * last test runs the whole build on small sources and reads the result back through ReadDataFile.
 * Tests on disk work in a TempDir and count its entries to show that no stray file is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "builder/atomic_write.h"
#include "builder/builder.h"
#include "builder/packing.h"
#include "builder/source_error.h"
#include "dict/data_file_format.h"
#include "dict/data_file_reader.h"
#include "dict/data_file_text.h"
#include "dict/data_file_writer.h"
#include "file/temporary_file.h"
#include "support/psf_bytes.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A head whose first letter is `letter`, with one HeadFirst entry of `bytes` bytes (odd, >= 3).
HeadEntries HeadOf(char letter, int number, std::size_t bytes) {
  // An entry takes 3 bytes and 2 for each code, so 5 bytes mean one code and 10001 bytes mean
  // 4999.
  return {std::string(1, letter) + std::to_string(number),
          {{EntryKind::kHeadFirst, static_cast<SyllableCode>(number),
            std::vector<SyllableCode>((bytes - 3) / 2, 1)}}};
}

std::size_t BlockBytes(const DataBlock& block) {
  std::size_t bytes = 0;
  for (const DataEntry& entry : block.entries) bytes += EntrySize(entry);
  return bytes;
}

TEST(PackBlocks, GivesTheLargestLettersBlocksAndTheRestTheCatchAll) {
  std::vector<HeadEntries> heads;
  // Letters a to u (21): the larger the later, so that a and b go to the catch-all.
  for (char letter = 'a'; letter <= 'u'; ++letter) {
    // The sizes run from 197 bytes for a (code 97) to 237 for u (code 117), so no two letters tie.
    heads.push_back(HeadOf(letter, 1, 3 + 2 * static_cast<std::size_t>(letter)));
  }
  const std::vector<DataBlock> blocks = PackBlocks(heads);
  // Of the 20 blocks, 19 go to the largest letters, c to u, and the last is the catch-all under
  // key a, holding what is left in the order of the heads.
  ASSERT_EQ(blocks.size(), 20u);
  for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(blocks[i].key_letter, 'c' + i);
  EXPECT_EQ(blocks[19].key_letter, 'a');
  EXPECT_THAT(blocks[19].entries, ElementsAre(heads[0].entries[0], heads[1].entries[0]));
}

TEST(PackBlocks, SplitsALargeLetterBetweenHeadsAndStopsAtTheLimit) {
  std::vector<HeadEntries> heads;
  // Three heads make 30003 bytes, and a fourth would bring the block to 40004, over its limit. A
  // head is not cut in two, so the other two open a second block under the same letter.
  for (int i = 0; i < 5; ++i) heads.push_back(HeadOf('t', i, 10001));
  const std::vector<DataBlock> blocks = PackBlocks(heads);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(BlockBytes(blocks[0]), 30003u);
  EXPECT_EQ(BlockBytes(blocks[1]), 20002u);
  EXPECT_EQ(blocks[1].key_letter, 't');
  // The catch-all closes the list even when nothing falls to it.
  EXPECT_TRUE(blocks[2].entries.empty());

  std::vector<HeadEntries> too_many;
  // At three heads a block, 84 heads need 28 blocks, more than the 20 there may be.
  for (int i = 0; i < 21 * 4; ++i) too_many.push_back(HeadOf('t', i, 10001));
  EXPECT_THROW(PackBlocks(too_many), SourceError);
  // Without heads there is not even a catch-all.
  EXPECT_TRUE(PackBlocks({}).empty());
}

TEST(PackBlocks, GivesAHeadWithoutEntriesNoPlace) {
  // The heads without entries must neither open a block nor disturb the one between them.
  const std::vector<DataBlock> blocks = PackBlocks({{"m0", {}}, HeadOf('m', 1, 5), {"m2", {}}});
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].key_letter, 'm');
  EXPECT_EQ(BlockBytes(blocks[0]), 5u);
  EXPECT_TRUE(blocks[1].entries.empty());
}

TEST(SerializeDataFile, LaysOutRhymesAndBlocksWithBothByteOrders) {
  DataFileParts parts{std::vector<std::uint8_t>(kFont14Bytes, 1),
                      std::vector<std::uint8_t>(kFont16Bytes, 2),
                      {"a", "ai", "an"},
                      {{'m', {{EntryKind::kHeadLast, 0x4801, {0x1203}}}}}};
  const std::string bytes = SerializeDataFile(parts);
  // After the fonts come two 16-bit counts, the rhymes with a length byte each (2 + 3 + 3 = 8),
  // the number of blocks, a block header of 3 bytes and one entry of 5.
  ASSERT_EQ(bytes.size(), kFontSectionsBytes + 4 + 8 + 1 + 3 + 5);
  // Counts and sizes have the low byte first (03 00, 08 00, 05 00), syllable codes the high byte
  // first (48 01, 12 03). The literal is split because \x01a would read as one hex escape, and its
  // length of 21 is given because it contains zero bytes.
  EXPECT_EQ(bytes.substr(kFontSectionsBytes), std::string("\x03\x00\x08\x00"
                                                          "\x01"
                                                          "a\x02"
                                                          "ai\x02"
                                                          "an\x01"
                                                          "m\x05\x00\xC1\x48\x01\x12\x03",
                                                          21));
}

TEST(SerializeDataFile, RefusesWhatBreaksTheLimits) {
  const DataFileParts fitting{
      std::vector<std::uint8_t>(kFont14Bytes), std::vector<std::uint8_t>(kFont16Bytes), {}, {}};
  // Each copy breaks one limit and fits otherwise: 2048 rhymes, 21 blocks, or 64 codes in one
  // entry.
  DataFileParts rhymes = fitting;
  for (int i = 0; i < 2048; ++i) rhymes.rhymes.push_back(std::to_string(i));
  DataFileParts blocks = fitting;
  blocks.blocks.assign(21, {'a', {}});
  DataFileParts entry = fitting;
  entry.blocks.push_back({'a', {{EntryKind::kGloss, 1, std::vector<SyllableCode>(64, 1)}}});
  for (const DataFileParts& parts : {rhymes, blocks, entry}) {
    EXPECT_THAT([&] { SerializeDataFile(parts); },
                ThrowsMessage<DataFileLimitError>(HasSubstr("does not fit the format")));
  }
}

TEST(WriteFileAtomically, ReplacesARegularFileOrLeavesNothing) {
  const TempDir dir;
  const std::string path = dir.Write("vantole.dat", "old");
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms(0644));  // for every user to read
  WriteFileAtomically(dir.File("fresh.dat"), "fresh");
  EXPECT_EQ(ReadBytes(dir.File("fresh.dat")), "fresh");
  EXPECT_THROW(WriteFileAtomically(dir.File("no/such/folder"), "x"), SourceError);
  // Only the two written files are there: neither a successful write nor the failed one leaves a
  // temporary file behind.
  EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(WriteFileAtomically, FollowsALinkToTheRegularFileItLeadsTo) {
  const TempDir dir;
  std::filesystem::create_directory(dir.File("data"));
  const std::string target = dir.Write("data/vantole.dat", "old");
  // The target is relative, so it must be resolved from the folder of the link, not from the
  // current directory.
  std::filesystem::create_symlink("data/vantole.dat", dir.File("link.dat"));
  WriteFileAtomically(dir.File("link.dat"), "new");
  // A rename onto the link's own path would have put a regular file in its place and left the old
  // data untouched.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.dat")));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(WriteFileAtomically, RefusesWhatIsNoRegularFileTouchingNothing) {
  const TempDir dir;
  // A FIFO has to be recognised by its type before it is opened: opening one for writing waits
  // until a reader comes.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.File("folder"));
  // Judging the link alone is not enough; the refusal depends on what stands at its end. A rename
  // onto a device would replace its node for the whole system.
  std::filesystem::create_symlink("/dev/null", dir.File("to-device"));
  std::filesystem::create_symlink("nothing", dir.File("dangling"));
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {dir.File("fifo"), "fifo: is a FIFO, not a regular file: nothing written"},
      {dir.File("folder"), "folder: is a directory, not a regular file"},
      {dir.File("to-device"), "to-device: leads to /dev/null, a character device, not a regular"},
      {dir.File("dangling"), "dangling: is a symbolic link to nothing that exists"},
      {"/dev/null", "/dev/null: is a character device, not a regular file"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { WriteFileAtomically(c.path, "new"); },
                ThrowsMessage<SourceError>(HasSubstr(c.message)));
  }
  EXPECT_EQ(dir.EntryCount(), 4u);
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// Named, as it is just before the rename (and from the start where there are no unnamed files).
TEST(TemporaryFileDeathTest, IsRemovedWhenASignalEndsTheProgram) {
  // These signals end a program by default and can be caught, so the file can be removed first.
  // SIGKILL cannot be caught and is left to the next test.
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGRTMIN}) {
    const TempDir dir;
    // The child must still die of the very signal it raised, so that its parent sees the true
    // cause. If no name could be given it exits with 3, which fails the expectation instead of
    // passing with nothing tested.
    EXPECT_EXIT(
        {
          TemporaryFile file(dir.File("vantole.dat"));
          if (!file.Name()) std::_Exit(3);
          ::raise(signal_number);
        },
        testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(dir.EntryCount(), 0u) << signal_number;
  }
}

// Unnamed while it is written, it leaves nothing even when nothing can be done at the end.
TEST(TemporaryFileDeathTest, HasNoNameUntilWhole) {
  const TempDir dir;
  {
    TemporaryFile file(dir.File("vantole.dat"));
    // An entry in the folder at this point means that the file was named from the start, and the
    // rest of the test would not hold.
    if (dir.EntryCount() != 0) GTEST_SKIP() << "this file system has no unnamed files";
    ASSERT_TRUE(file.Name());
    EXPECT_EQ(dir.EntryCount(), 1u);
  }
  // The name given by Name() goes away with the object, as the file was not moved into place.
  EXPECT_EQ(dir.EntryCount(), 0u);
  // SIGKILL runs no handler and no destructor. The half-written file vanishes because the system
  // frees a file without a name once its last descriptor closes.
  EXPECT_EXIT(
      {
        const TemporaryFile file(dir.File("vantole.dat"));
        if (::write(file.Descriptor(), "half", 4) != 4) std::_Exit(3);
        ::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST(TemporaryFile, LeavesTheSignalsAsTheyWere) {
  struct sigaction ignoring {};
  ignoring.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGHUP, &ignoring, &before), 0);
  {
    const TempDir dir;
    // Had this object put its own handler over the ignored SIGHUP, the signal raised next would
    // end the test program.
    const TemporaryFile file(dir.File("vantole.dat"));
    ::raise(SIGHUP);  // still ignored, as a program run under nohup wants
  }
  // By now the file object is gone, so this sees what its destructor left. The one call reads the
  // current action and puts back the one from before the test.
  struct sigaction after {};
  ::sigaction(SIGHUP, &before, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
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
  // The same sources must give the same bytes, so the output may not depend on chance such as
  // addresses or the time.
  EXPECT_EQ(BuildDataFile(sources), built);
  LoadedDataFile loaded;
  ASSERT_EQ(ReadDataFile(dir.Write("vantole.dat", built), loaded), std::nullopt);
  // Ten syllables are stored but only nine rhymes, as "la" and "cha" share "a"; "bàn ghế" and "Mã
  // Lai" leave no trace. Block 1 holds the phrase with three codes, 3 + 2 * 3 = 9 bytes, and three
  // entries of 5, which makes 24. The 13-line font shows as 14 lines because it was padded.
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

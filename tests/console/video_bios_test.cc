// Interrupt 10h as the virtual adapter serves it.
#include "console/video_bios.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_machine.h"

namespace vantole {
namespace {

// One adapter with the registers it must leave behind. An expected value equal to what the test
// loaded means that the adapter does not answer that query.
struct AdapterCase {
  const char* name;
  AdapterKind kind;
  std::uint16_t combination_ax, combination_bx;  // after AX = 1A00h
  std::uint16_t ega_bx;                          // after AH = 12h, BL = 10h
};

class BiosQueries : public testing::TestWithParam<AdapterCase> {};

TEST_P(BiosQueries, AnswerAsTheAdapterDoes) {
  const AdapterCase& c = GetParam();
  TestMachine test(c.kind);
  const MachineSession session(test.machine());
  // BX starts as FFFFh so that an untouched register can be told from an answer. The VGA replaces
  // it with 0008h and puts 1Ah in AL, while the other two leave both registers as loaded.
  Registers combination{.ax = 0x1A00, .bx = 0xFFFF};
  CallVideoBios(combination);
  EXPECT_EQ(combination.ax, c.combination_ax);
  EXPECT_EQ(combination.bx, c.combination_bx);
  // BL selects the query and BH is filled with FFh. Without an adapter BX must still be FF10h
  // afterwards.
  Registers ega{.ax = 0x1200, .bx = 0xFF10};
  CallVideoBios(ega);
  EXPECT_EQ(ega.bx, c.ega_bx);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, BiosQueries,
    testing::Values(AdapterCase{"Vga", AdapterKind::kVga, 0x1A1A, 0x0008, 0x0003},
                    AdapterCase{"Ega", AdapterKind::kEga, 0x1A00, 0xFFFF, 0x0003},
                    AdapterCase{"None", AdapterKind::kNone, 0x1A00, 0xFFFF, 0xFF10}),
    [](const testing::TestParamInfo<AdapterCase>& param_info) { return param_info.param.name; });

// Glyph g of the lent buffer is `height` bytes of value g + 1.
std::vector<std::uint8_t> Glyphs(int count, int height) {
  // Counting from 1 keeps glyph 0 apart from blank font memory. Glyphs(2, 14) is 28 bytes, 14 ones
  // followed by 14 twos.
  std::vector<std::uint8_t> bytes;
  for (int glyph = 0; glyph < count; ++glyph) bytes.insert(bytes.end(), height, glyph + 1);
  return bytes;
}

// Packs a load request: the height goes to BH, so 14 becomes 0E00h and BL, the font block, stays
// 0. The registers carry just the address of the lease, which therefore has to live until the call
// is made.
Registers LoadFont(const FarBuffer& lease, int height, int count, int first) {
  Registers registers{.ax = 0x1110};
  registers.bx = static_cast<std::uint16_t>(height << 8);
  registers.cx = static_cast<std::uint16_t>(count);
  registers.dx = static_cast<std::uint16_t>(first);
  registers.es = lease.segment();
  registers.bp = lease.offset();
  return registers;
}

TEST(LoadUserFont, CopiesGlyphsIntoTheirSlots) {
  TestMachine test;
  VideoAdapter& adapter = test.machine().adapter;
  // A fill that is neither blank nor a glyph value shows which slots the call wrote.
  adapter.font.fill(0xEE);
  // The session comes before the lease because FarBuffer is given no machine and registers with
  // the one in session.
  const MachineSession session(test.machine());
  const std::vector<std::uint8_t> glyphs = Glyphs(2, 14);
  const FarBuffer lease(glyphs);
  Registers registers = LoadFont(lease, 14, 2, 65);
  CallVideoBios(registers);
  EXPECT_EQ(adapter.glyph_height, 14);
  const auto slot = [&](int glyph, int line) {
    // Slots lie kMaxGlyphHeight bytes apart whatever height is loaded, so a 14-line glyph does not
    // move the one after it.
    return adapter.font[glyph * kMaxGlyphHeight + line];
  };
  EXPECT_EQ(slot(65, 0), 1);
  EXPECT_EQ(slot(65, 13), 1);
  EXPECT_EQ(slot(65, 14), 0) << "the rest of the slot is blank";
  EXPECT_EQ(slot(66, 13), 2);
  // The neighbours on both sides keep the fill, so the two glyphs went to slots 65 and 66 and
  // nowhere else.
  EXPECT_EQ(slot(64, 0), 0xEE);
  EXPECT_EQ(slot(67, 0), 0xEE);
}

// A load request that must be turned down, with the number of bytes really lent for it.
struct RefusalCase {
  const char* name;
  AdapterKind kind;
  int height, count, first;
  std::size_t lent_bytes;
  std::uint16_t block = 0;
};

class LoadUserFontRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(LoadUserFontRefuses, LeavingTheFontAsItWas) {
  const RefusalCase& c = GetParam();
  TestMachine test(c.kind);
  const MachineSession session(test.machine());
  // The font starts as zeros, so a single copied 5Ah would be noticed, even from a load that
  // stopped halfway.
  const std::vector<std::uint8_t> glyphs(c.lent_bytes, 0x5A);
  const FarBuffer lease(glyphs);
  Registers registers = LoadFont(lease, c.height, c.count, c.first);
  // LoadFont leaves BL clear, so the block can be merged in: height 16 with block 1 gives 1001h.
  registers.bx = static_cast<std::uint16_t>(registers.bx | c.block);
  CallVideoBios(registers);
  EXPECT_EQ(test.machine().adapter.glyph_height, 0);
  for (const std::uint8_t byte : test.machine().adapter.font) ASSERT_EQ(byte, 0);
}

// A full font of 256 glyphs of 16 lines needs exactly 4096 bytes, so 4095 is one too few. Two
// glyphs from 255 on would need a slot 256, past the last one.
INSTANTIATE_TEST_SUITE_P(
    Requests, LoadUserFontRefuses,
    testing::Values(RefusalCase{"WithoutEgaOrVga", AdapterKind::kNone, 16, 256, 0, 4096},
                    RefusalCase{"ReadingPastTheLentBuffer", AdapterKind::kVga, 16, 256, 0, 4095},
                    RefusalCase{"WritingPastTheLastGlyph", AdapterKind::kVga, 16, 2, 255, 4096},
                    RefusalCase{"GlyphsTallerThanASlot", AdapterKind::kVga, 33, 1, 0, 4096},
                    RefusalCase{"GlyphsOfNoHeight", AdapterKind::kVga, 0, 1, 0, 4096},
                    RefusalCase{"AnotherFontBlock", AdapterKind::kVga, 16, 256, 0, 4096, 1}),
    [](const testing::TestParamInfo<RefusalCase>& param_info) { return param_info.param.name; });

TEST(LoadUserFont, RefusesASegmentThatWasNeverLent) {
  TestMachine test;
  const MachineSession session(test.machine());
  std::uint16_t segment = 0;
  {
    // The lease ends with this scope while its segment number lives on outside it.
    const std::vector<std::uint8_t> glyphs(4096, 1);
    const FarBuffer lease(glyphs);
    segment = lease.segment();
  }
  // Height 16 and 256 glyphs fit the 4096 bytes that were lent, so the ended lease is the one
  // reason left to refuse.
  Registers registers{.ax = 0x1110, .bx = 0x1000, .cx = 0x0100, .es = segment};
  CallVideoBios(registers);
  EXPECT_EQ(test.machine().adapter.glyph_height, 0);
  EXPECT_TRUE(test.machine().far_buffers.empty());
}

TEST(FarBuffer, GivesEachLiveLeaseItsOwnSegment) {
  TestMachine test;
  const MachineSession session(test.machine());
  const std::vector<std::uint8_t> bytes(4);
  // Both leases cover the same vector, so the segment has to belong to the lease and not to the
  // data.
  const FarBuffer first(bytes);
  const FarBuffer second(bytes);
  EXPECT_NE(first.segment(), second.segment());
  EXPECT_EQ(test.machine().far_buffers.size(), 2u);
}

TEST(VideoBios, SetsTheCursorShapeAndLeavesUnknownCallsAlone) {
  TestMachine test;
  const MachineSession session(test.machine());
  // CH holds the first line of the cursor and CL the last.
  Registers cursor{.ax = 0x0100, .cx = 0x0D0E};
  CallVideoBios(cursor);
  EXPECT_EQ(test.machine().adapter.cursor_start, 0x0D);
  EXPECT_EQ(test.machine().adapter.cursor_end, 0x0E);
  Registers unknown{.ax = 0x4F00, .bx = 1, .cx = 2, .dx = 3};
  CallVideoBios(unknown);
  EXPECT_EQ(unknown.ax, 0x4F00);
  EXPECT_EQ(unknown.bx, 1);
  EXPECT_EQ(unknown.cx, 2);
  EXPECT_EQ(unknown.dx, 3);
}

}  // namespace
}  // namespace vantole

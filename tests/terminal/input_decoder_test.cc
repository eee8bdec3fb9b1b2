// The terminal's bytes decoded into PC keys: sequences, timing, Unicode text, broken input.
#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/key_script.h"
#include "text/composition.h"
#include "text/control_codes.h"
#include "text/letters.h"

namespace vantole {

void PrintTo(Key key, std::ostream* out) {
  *out << (key.extended ? "Ext:" : "") << "0x" << std::hex << int{key.code} << std::dec;
}

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kLater{1000};

std::vector<Key> KeysOf(std::string_view script) {
  std::vector<Key> keys;
  for (const ScriptedKey& scripted : ParseKeyScript(script)) keys.push_back(scripted.key);
  return keys;
}

std::vector<Key> TakeAll(InputDecoder& decoder, InputTime now) {
  std::vector<Key> keys;
  while (const std::optional<Key> key = decoder.Next(now)) keys.push_back(*key);
  return keys;
}

struct Case {
  std::string bytes;
  std::string keys;  // key script
};

void PrintTo(const Case& c, std::ostream* out) {
  for (const unsigned char byte : c.bytes) {
    if (byte >= 0x21 && byte < 0x7F) {
      *out << byte;
    } else {
      *out << "\\x" << std::hex << int{byte} << std::dec;
    }
  }
  *out << " -> " << c.keys;
}

class Decoding : public testing::TestWithParam<Case> {};

TEST_P(Decoding, GivesTheKeysAtOnce) {
  InputDecoder decoder;
  decoder.Feed(GetParam().bytes, milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, kLater), KeysOf(GetParam().keys));
}

// The keys as the word entry takes them: folded to lower case, each Backspace taking back the key
// before it, a mark key composed with the letter before it.
std::vector<Key> Typed(const std::vector<Key>& keys) {
  std::vector<Key> typed;
  for (Key key : keys) {
    if (!key.extended) key = Plain(FoldCase(key.code));
    if (key == Plain(kBackspace) && !typed.empty()) {
      typed.pop_back();
    } else if (Code composed = key.code; !key.extended && !typed.empty() &&
                                         !typed.back().extended &&
                                         ComposeMark(typed.back().code, composed)) {
      typed.back() = Plain(composed);
    } else {
      typed.push_back(key);
    }
  }
  return typed;
}

// Bytes that trickle in one at a time, each within the quiet time, type the same: a letter is
// shown at once, and a mark that follows it is its mark key.
TEST_P(Decoding, TypesTheSameByteByByte) {
  InputDecoder decoder;
  std::vector<Key> keys;
  milliseconds now{0};
  for (const char byte : GetParam().bytes) {
    decoder.Feed(std::string(1, byte), now);
    for (const Key key : TakeAll(decoder, now)) keys.push_back(key);
    now += milliseconds(5);
  }
  for (const Key key : TakeAll(decoder, now + kLater)) keys.push_back(key);
  EXPECT_EQ(Typed(keys), Typed(KeysOf(GetParam().keys)));
}

INSTANTIATE_TEST_SUITE_P(PlainKeys, Decoding,
                         testing::Values(Case{"ma?", "ma?"}, Case{"A~ 1", "A~ 1"},
                                         Case{"\r", "<Enter>"}, Case{"\n", "<0x0A>"},
                                         Case{"\x7f", "<Bs>"}, Case{"\x08", "<Bs>"},
                                         Case{"\x02\x03\x1c", "<0x02><Break><0x1C>"},
                                         Case{"\t", "<Tab>"},
                                         Case{std::string(1, '\0'), "<Ext:0x03>"}));

INSTANTIATE_TEST_SUITE_P(
    Xterm, Decoding,
    testing::Values(Case{"\x1bOP\x1bOQ\x1bOR\x1bOS", "<F1><F2><F3><F4>"},
                    Case{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~", "<F5><F6><F7><F8>"},
                    Case{"\x1b[20~\x1b[21~\x1b[23~\x1b[24~", "<F9><F10><F11><F12>"},
                    Case{"\x1b[A\x1b[B\x1b[C\x1b[D", "<Up><Down><Right><Left>"},
                    Case{"\x1bOA\x1bOB\x1bOC\x1bOD", "<Up><Down><Right><Left>"},
                    Case{"\x1b[H\x1b[F\x1bOH\x1bOF", "<Home><End><Home><End>"},
                    Case{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "<Ins><Del><PgUp><PgDn>"}));

INSTANTIATE_TEST_SUITE_P(
    OtherTerminals, Decoding,
    testing::Values(
        // VT220, tmux and screen
        Case{"\x1b[1~\x1b[4~\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "<Home><End><F1><F2><F3><F4>"},
        // the Linux console
        Case{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "<F1><F2><F3><F4><F5>"},
        // rxvt: Home and End, Shift and Ctrl with the arrows and the ~ keys
        Case{"\x1b[7~\x1b[8~", "<Home><End>"}, Case{"\x1b[a\x1bOd", "<Up><Ext:0x73>"},
        Case{"\x1b[21$\x1b[21^\x1b[3@", "<Ext:0x5D><Ext:0x67><Ext:0x93>"}));

// Modifiers give the PC's own scan codes: Shift-F10 is not F10.
INSTANTIATE_TEST_SUITE_P(
    Modifiers, Decoding,
    testing::Values(Case{"\x1b[1;2P\x1b[1;5P\x1b[1;3P", "<Ext:0x54><Ext:0x5E><Ext:0x68>"},
                    Case{"\x1b[21;2~\x1b[21;5~\x1b[21;3~", "<Ext:0x5D><Ext:0x67><Ext:0x71>"},
                    Case{"\x1b[24;2~\x1b[24;7~", "<Ext:0x88><Ext:0x8C>"},
                    Case{"\x1b[1;2A\x1b[1;5A\x1b[1;3B", "<Up><Ext:0x8D><Ext:0xA0>"},
                    Case{"\x1b[5;5~\x1b[6;5~\x1b[1;5H", "<Ext:0x84><Ext:0x76><Ext:0x77>"},
                    Case{"\x1bO5D\x1bO2P", "<Ext:0x73><Ext:0x54>"},
                    Case{"\x1b"
                         "a\x1bZ\x1b"
                         "1\x1b"
                         "0",
                         "<Ext:0x1E><Ext:0x2C><Ext:0x78><Ext:0x81>"}));

// Sequences that are no key of the PC keyboard give nothing; what comes after them still counts.
INSTANTIATE_TEST_SUITE_P(UnknownSequences, Decoding,
                         testing::Values(Case{"\x1b[200~x\x1b[201~", "x"},
                                         Case{"\x1b[99~\x1b[E\x1b[?1;2c", ""},
                                         Case{"\x1b[1;5x!", "!"}, Case{"\x1b[[Z.", "."},
                                         Case{"\x1b[99999999999~.", "."}));

INSTANTIATE_TEST_SUITE_P(Escape, Decoding,
                         testing::Values(Case{"\x1b", "<Esc>"}, Case{"\x1b\x1b", "<Esc><Esc>"},
                                         Case{"\x1b\x1b[A", "<Esc><Up>"}, Case{"\x1b!", "<Esc>!"},
                                         Case{"\x1b\r", "<Esc><Enter>"}));

INSTANTIATE_TEST_SUITE_P(
    Unicode, Decoding,
    testing::Values(Case{"mả", "mả"}, Case{"MẢ", "MẢ"}, Case{"đường", "đường"},
                    Case{"ma\xcc\x89", "mả"},        // a, combining hook above
                    Case{"MA\xcc\x89", "MẢ"},        //
                    Case{"a\xcc\x82\xcc\x83", "ẫ"},  // a, circumflex, tilde
                    Case{"u\xcc\x9b\xcc\x80", "ừ"},  // u, horn, grave
                    Case{"a\xcc\xa3\xcc\x86", "ặ"},  // dot below before the breve
                    Case{"â\xcc\x81", "ấ"},          // precomposed, then a mark
                    Case{"é?", "é?"}, Case{"ab\x1b[A", "ab<Up>"},
                    Case{"ß€", "<0x7F><0x7F>"},    // outside the set
                    Case{"n\xcc\x83", "<0x7F>"},   // ñ
                    Case{"\xcc\x89x", "<0x7F>x"},  // a mark with nothing before it
                    // Ậ has the code of Ctrl-C, and is a letter all the same
                    Case{"CẬU", "CẬU"}, Case{"CA\xcc\x82\xcc\xa3U", "CẬU"}));

// Broken UTF-8 is one foreign character per broken piece, never a hang.
INSTANTIATE_TEST_SUITE_P(
    BrokenUtf8, Decoding,
    testing::Values(Case{"\x80x", "<0x7F>x"}, Case{"\xbf\xbf\xbfx", "<0x7F><0x7F><0x7F>x"},
                    Case{"\xc3x", "<0x7F>x"}, Case{"\xe1\xbax", "<0x7F>x"},
                    Case{"\xc0\xaf", "<0x7F><0x7F>"}, Case{"\xed\xa0\x80", "<0x7F>"},
                    Case{"\xff\xfe", "<0x7F><0x7F>"}, Case{"\xf4\x90\x80\x80", "<0x7F>"},
                    Case{"\xe1\x1b[A", "<0x7F><Up>"}));

TEST(LoneEscape, WaitsForTheQuietTime) {
  InputDecoder decoder;
  decoder.Feed("\x1b", milliseconds(100));
  EXPECT_EQ(decoder.Deadline(), milliseconds(125));
  EXPECT_EQ(decoder.Next(milliseconds(124)), std::nullopt);
  EXPECT_EQ(decoder.Next(milliseconds(125)), Plain(27));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(LoneEscape, IsTheStartOfASequenceWhenTheRestComesInTime) {
  InputDecoder decoder;
  decoder.Feed("\x1b", milliseconds(0));
  EXPECT_EQ(decoder.Next(milliseconds(20)), std::nullopt);
  decoder.Feed("[A", milliseconds(20));
  EXPECT_EQ(decoder.Next(milliseconds(20)), Extended(scan::kUp));
}

TEST(LoneEscape, IsAKeyOfItsOwnWhenTheRestComesLate) {
  InputDecoder decoder;
  decoder.Feed("\x1b", milliseconds(0));
  EXPECT_EQ(decoder.Next(milliseconds(30)), Plain(27));
  decoder.Feed("x", milliseconds(40));
  EXPECT_EQ(decoder.Next(milliseconds(100)), Plain('x'));
}

TEST(CutSequence, IsDroppedOnceTheInputIsQuiet) {
  InputDecoder decoder;
  decoder.Feed("\x1b[1;", milliseconds(0));
  EXPECT_EQ(decoder.Next(milliseconds(10)), std::nullopt);
  EXPECT_EQ(decoder.Next(milliseconds(25)), std::nullopt);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("5A", milliseconds(30));
  EXPECT_EQ(TakeAll(decoder, milliseconds(100)), KeysOf("5A"));
}

std::string Repeated(std::string_view piece, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += piece;
  return bytes;
}

// Whatever a terminal can send is consumed whole, however long, and leaves nothing in the word.
INSTANTIATE_TEST_SUITE_P(
    LongSequencesAndStrings, Decoding,
    testing::Values(Case{"\x1b[" + std::string(100, '1') + "~z", "z"},
                    Case{"\x1b[" + Repeated("1;", 5000) + "5Hz", "z"},
                    Case{"\x1b[?" + Repeated("12;", 2000) + " qz\x1b[A", "z<Up>"},
                    Case{"\x1bO" + std::string(40, '5') + "Pz", "z"},
                    Case{"\x1b]0;mả " + std::string(5000, 'x') + "\x07z", "z"},
                    Case{"\x1b]11;rgb:0000/0000/0000\x1b\\z", "z"},
                    Case{"\x1bP1$r0;1m\x1b\\z", "z"},
                    Case{"\x1bP" + std::string(9000, 'q') + "\x1b\\z", "z"},
                    Case{"\x1b_apc\x1b\\\x1b^pm\x1b\\\x1bXsos\x1b\\z", "z"},
                    // broken off: Cancel, or an Esc that starts the next sequence
                    Case{"\x1b]2;title\x18z", "z"}, Case{"\x1bPq#0\x1b[Az", "<Up>z"}));

// A string that never ends is passed over until the input goes quiet; what comes after is read.
TEST(LongSequences, EndWithTheSilenceWhenCutOff) {
  InputDecoder decoder;
  milliseconds now{0};
  decoder.Feed("\x1b]0;", now);
  for (int read = 0; read < 100; ++read) {
    decoder.Feed(std::string(4096, 'x'), now += milliseconds(1));
    EXPECT_EQ(decoder.Next(now), std::nullopt);
  }
  decoder.Feed("\x1b[" + std::string(4096, '1'), now += milliseconds(1));
  EXPECT_EQ(decoder.Next(now), std::nullopt);
  EXPECT_EQ(decoder.Deadline(), now + InputDecoder::kQuietTime);
  EXPECT_EQ(decoder.Next(now + InputDecoder::kQuietTime), std::nullopt);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("ab", now += milliseconds(100));
  EXPECT_EQ(TakeAll(decoder, now), KeysOf("ab"));
}

// Alt with P, X and the like is Esc and the key alone; a string comes in one read with its text.
TEST(LongSequences, TellAltKeysFromStrings) {
  InputDecoder decoder;
  decoder.Feed("\x1bP", milliseconds(0));
  EXPECT_EQ(decoder.Next(milliseconds(10)), std::nullopt);
  EXPECT_EQ(decoder.Next(milliseconds(25)), Extended(0x19));  // Alt-P
  decoder.Feed("\x1b]", milliseconds(100));
  EXPECT_EQ(TakeAll(decoder, milliseconds(125)), KeysOf("<Esc>]"));
}

// A letter is a key once its read ends; a combining mark that a later read brings, however late,
// is the key that types that mark after it, for the word entry to compose.
TEST(Letters, TakeTheMarksOfLaterReadsAsTheirKeys) {
  InputDecoder decoder;
  decoder.Feed("ma", milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, milliseconds(0)), KeysOf("ma"));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("\xcc\x82", milliseconds(10));
  EXPECT_EQ(TakeAll(decoder, milliseconds(10)), KeysOf("^"));
  decoder.Feed("\xcc\x83", milliseconds(310));
  EXPECT_EQ(TakeAll(decoder, milliseconds(310)), KeysOf("~"));
  decoder.Feed("A", milliseconds(320));
  EXPECT_EQ(TakeAll(decoder, milliseconds(320)), KeysOf("A"));
  decoder.Feed("\xcc\x83", milliseconds(5000));
  EXPECT_EQ(TakeAll(decoder, milliseconds(5000)), KeysOf("~"));
}

// Once anything else has come after the letter, or when the letter and the mark make no letter of
// the set, the mark is a character outside it, which the word entry passes over.
TEST(Letters, TakeNoLaterMarkThatNoKeyOrLetterTakes) {
  const struct {
    std::string first, then, keys;
  } cases[] = {
      {"n", "\xcc\x83", "<Bs><0x7F>"},  // ñ is outside: the n goes, as no n was typed
      {"ả", "\xcc\x88", "<0x7F>"},      // no key types a diaeresis
      {"ñ", "\xcc\x89", "<0x7F>"},      // after a character outside, a mark is one too
      {"a1", "\xcc\x83", "<0x7F>"},     // the letter is no longer the last key
      {"a\x1b[A", "\xcc\x83", "<0x7F>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    InputDecoder decoder;
    decoder.Feed(c.first, milliseconds(0));
    TakeAll(decoder, milliseconds(0));
    decoder.Feed(c.then, milliseconds(100));
    EXPECT_EQ(TakeAll(decoder, milliseconds(100)), KeysOf(c.keys));
  }
}

// A character cut by the end of a read waits for the rest however late it comes; the letter
// before it is out once the input is quiet.
TEST(CutCharacter, WaitsForItsLastByte) {
  InputDecoder decoder;
  decoder.Feed("m\xe1\xba", milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, milliseconds(0)), KeysOf(""));
  EXPECT_EQ(TakeAll(decoder, milliseconds(25)), KeysOf("m"));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("\xa3", milliseconds(1000));
  EXPECT_EQ(TakeAll(decoder, milliseconds(1000)), KeysOf("ả"));
}

TEST(CutCharacter, OfAMarkComposesWithTheLetterBeforeIt) {
  InputDecoder decoder;
  decoder.Feed("ma\xcc", milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, milliseconds(0)), KeysOf("m"));
  EXPECT_EQ(TakeAll(decoder, milliseconds(25)), KeysOf("a"));
  decoder.Feed("\x83", milliseconds(300));
  EXPECT_EQ(TakeAll(decoder, milliseconds(300)), KeysOf("~"));
}

TEST(CutCharacter, IsBrokenByAByteThatCannotFollow) {
  InputDecoder decoder;
  decoder.Feed("\xe1\xba", milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, milliseconds(100)), KeysOf(""));
  decoder.Feed("x", milliseconds(200));
  EXPECT_EQ(TakeAll(decoder, milliseconds(200)), KeysOf("<0x7F>x"));
}

// Only the Ctrl-C byte is the break; the letter with its code is not.
TEST(Break, IsTheCtrlCByteAlone) {
  InputDecoder decoder;
  decoder.Feed("\x03", milliseconds(0));
  EXPECT_EQ(decoder.Next(milliseconds(0)), kBreakKey);
  decoder.Feed("Ậ", milliseconds(1));
  EXPECT_EQ(decoder.Next(milliseconds(1)), Plain(0x03));
}

TEST(Letters, AreKeysAtOnceWhenSomethingElseFollows) {
  InputDecoder decoder;
  decoder.Feed("a?", milliseconds(0));
  EXPECT_EQ(TakeAll(decoder, milliseconds(0)), KeysOf("a?"));
}

// Any bytes at all, in reads of any length, are decided once the input is quiet.
TEST(RandomInput, IsAlwaysDecidedOnceQuiet) {
  std::mt19937 random(7);
  InputDecoder decoder;
  milliseconds now{0};
  for (int read = 0; read < 2000; ++read) {
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 4 == 0 ? 0x1B : random());
    decoder.Feed(bytes, now);
    TakeAll(decoder, now);
    now += milliseconds(random() % 40);
  }
  TakeAll(decoder, now + kLater);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(Clear, ForgetsHeldBytesAndKeys) {
  InputDecoder decoder;
  decoder.Feed("ab\x1b[", milliseconds(0));
  decoder.Clear();
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("c", milliseconds(1));
  EXPECT_EQ(TakeAll(decoder, kLater), KeysOf("c"));
}

}  // namespace
}  // namespace vantole

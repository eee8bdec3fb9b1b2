// Tests for splitting a line into syllables and for the tokens left alone.
#include "scan/line_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scan/phrase_end.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// Each syllable of a scan as "written@column", with "+" when it joins the one before it.
std::string Describe(const ScannedLine& scanned) {
  std::string out;
  for (const ScannedSyllable& s : scanned.syllables) {
    if (!out.empty()) out += ' ';
    out += ToUtf8(s.written) + '@' + std::to_string(s.column) + (s.joined ? "+" : "");
  }
  return out;
}

std::string Scan(std::string_view line, bool* open_end = nullptr) {
  ScannedLine scanned;
  ScanLine(line, scanned);
  if (open_end) *open_end = scanned.open_end;
  return Describe(scanned);
}

TEST(LineScan, SplitsSyllablesAndTellsWhichOnesJoin) {
  const struct {
    std::string_view line;
    std::string_view syllables;
  } cases[] = {
      {"thăm mồ mả", "thăm@1+ mồ@6+ mả@9+"},
      {"  Mồ  MẢ", "Mồ@3+ MẢ@7+"},
      {"mồ, mả", "mồ@1+ mả@5"},
      {"(mồ mả)", "mồ@2 mả@5+"},
      {"bản-đồ", "bản@1+ đồ@5+"},
      {"bản--đồ", "bản@1+ đồ@6"},
      {"bản - đồ", "bản@1+ đồ@7"},
      {"rock'n roll", "rock@1+ n@6 roll@8+"},
      {"“mả” mã", "mả@2 mã@6"},
      {"mả 10 mã", "mả@1+ mã@7"},
      {"naïve mã", "mã@7"},
      {"mả 漢字 mã", "mả@1+ mã@7"},
      {"mả\tmã", "mả@1+ mã@4+"},
      {"mo\u0302\u0300 MA\u0303", "mồ@1+ MÃ@4+"},
  };
  for (const auto& c : cases) EXPECT_EQ(Scan(c.line), c.syllables) << c.line;
}

TEST(LineScan, TellsWhetherTheNextLineMayContinueThePhrase) {
  bool open = false;
  Scan("thăm mồ  ", &open);
  EXPECT_TRUE(open);
  Scan("thăm mồ.", &open);
  EXPECT_FALSE(open);
  Scan("   ", &open);
  EXPECT_FALSE(open);
}

// Streams are cut after such a byte without scanning: the scan must agree, whatever the token
// before it and however the line is scanned.
TEST(LineScan, EndsThePhraseAfterEveryTokenThatEndsInAPhraseEndingByte) {
  int ending = 0;
  for (int byte = 0; byte < 0x100; ++byte) {
    if (!EndsPhrase(static_cast<unsigned char>(byte))) continue;
    ++ending;
    const std::string end(1, static_cast<char>(byte));
    for (const std::string token : {"mồ", "mo\u0302\u0300", "mồ-", "x9", "mồ.", "ab.cd", "\"mồ"}) {
      bool open = true;
      Scan("bãn " + token + end, &open);
      EXPECT_FALSE(open) << token << " then byte " << byte;
      EXPECT_FALSE(Scan(token + end + " mã").ends_with("+")) << token << " then byte " << byte;
    }
  }
  EXPECT_GT(ending, 30);  // the ASCII punctuation and digits
  EXPECT_FALSE(EndsPhrase('a'));
  EXPECT_FALSE(EndsPhrase(' '));
  EXPECT_FALSE(EndsPhrase(0xBA));  // a letter's last byte, as in ạ
}

TEST(LineScan, GivesNoSyllableOfUrlsMailAddressesOrCode) {
  for (const std::string_view line : {"https://mả.vn/mã", "www.mả.vn", "mả@mã.vn", "mã.mả()", "mã2",
                                      "2mã", "mảMã", "std::mã", "[x]/mã", "mả_mã(x)"}) {
    EXPECT_EQ(Scan(line), "") << line;
  }
}

// A placeholder's words joined by underscores are one phrase, as with hyphens; an option's value
// after '=' and words either side of '/' are words of their own.
TEST(LineScan, ReadsTheWordsOfPlaceholdersAndChoices) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ĐỊA_CHỈ", "ĐỊA@1+ CHỈ@5+"},
      {"xem địa_chỉ", "xem@1+ địa@5+ chỉ@9+"},
      {"--progress=KIỂU", "progress@3 KIỂU@12"},
      {"--ftp-user=TÀI-KHOẢN", "ftp@3 user@7+ TÀI@12 KHOẢN@16+"},
      {"trái/phải", "trái@1+ phải@6"},
      {"mả__mã", "mả@1+ mã@5"},
      {"_mả_", "mả@2"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(Scan(line), expected) << line;
}

TEST(LineScan, ReadsPunctuationAroundAWordAsProse) {
  for (const std::string_view token : {"Mả", "MẢ", "bản-đồ", "rock'n'roll", "Đà", "mả’"}) {
    EXPECT_NE(Scan(token), "") << token;
  }
  EXPECT_EQ(Scan("*mả*, (mã)... \"mả\""), "mả@2 mã@8 mả@16");
}

// A token seen before is taken from what its first scan found: in whatever place it comes again,
// it must give what a first scan gives.
TEST(LineScan, ScansATokenSeenBeforeAsItsFirstScan) {
  const std::string_view lines[] = {
      "thăm mồ mả",  "mồ mả, mồ",         "mả mồ\tmồ",      "MẢ mả Mả mả",
      "mả2 mả mảMã", "mả’ mả, (mả)",      "thăm-thăm thăm", "https://mả.vn mả",
      "mả\x01 mả",   "nghiêngnghiêng mả", "nghiêngnghiêng", "mả",
      "Hoà hoà hòa",
  };
  // All that a syllable holds.
  const auto everything = [](const ScannedLine& scanned) {
    std::string out;
    for (const ScannedSyllable& s : scanned.syllables) {
      out += ToUtf8(s.written) + '|' + ToUtf8(s.folded) + '|' + ToUtf8(s.key) + '|' +
             std::to_string(s.spelling_key) + '|' + std::to_string(s.column) + '|' +
             std::to_string(s.begin) + '-' + std::to_string(s.end) + (s.joined ? "+" : "") +
             (s.marked ? "~" : "") + ' ';
    }
    return out;
  };
  ScannedLine scanned;
  for (int round = 0; round < 2; ++round) {
    for (const std::string_view line : lines) {
      ScannedLine fresh;
      ScanLine(line, fresh);
      ScanLine(line, scanned);
      EXPECT_EQ(everything(scanned), everything(fresh)) << line;
    }
  }
  // More tokens than the memo has slots, so that tokens share slots, move between them and take
  // them from each other, as in a text of a large vocabulary: 4 letters of 14, some capitalised,
  // some before a comma.
  const std::string_view small[] = {"a", "b", "c", "d", "e", "g", "h",
                                    "i", "n", "o", "u", "ả", "ã", "ơ"};
  const std::string_view capital[] = {"A", "B", "C", "D", "E", "G", "H",
                                      "I", "N", "O", "U", "Ả", "Ã", "Ơ"};
  std::vector<std::string> many;
  std::string line;
  for (int word = 0; word < 14 * 14 * 14 * 14; ++word) {
    for (int k = 0, rest = word; k < 4; ++k, rest /= 14) {
      line += (k == 0 && word % 3 == 0 ? capital : small)[rest % 14];
    }
    line += word % 5 == 0 ? ", " : " ";
    if (word % 500 == 499) many.push_back(std::exchange(line, ""));
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : many) {
      ScannedLine fresh;
      ScanLine(text, fresh);
      ScanLine(text, scanned);
      ASSERT_EQ(everything(scanned), everything(fresh)) << text;
    }
  }
}

}  // namespace
}  // namespace vantole

// Tests for the printed forms of a finding: the line, JSON, and the language server's quick fixes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/diagnostic.h"
#include "report/json_printer.h"
#include "report/text_printer.h"
#include "text/display_literal.h"

namespace vantole {
namespace {

// "Mã" at line 3, character column 14, byte column 16, byte offset 40 of its file.
LocatedFinding Sample() {
  // The words and places set here reappear literally in the expected strings below, so a change to
  // either has to be made in both.
  Finding finding;
  finding.written = Text("Mã"_dc);
  finding.suggestion = Text("Mả"_dc);
  finding.evidence = CompoundEvidence{{{Text("mồ mả"_dc), Text("mả táng"_dc)}}};
  // Each point lists line, character column, byte column, code point column, UTF-16 column and
  // offset. The end lies just past the word: "Mã" is two characters but three bytes, so the column
  // goes from 14 to 16, the byte column from 16 to 19 and the offset from 40 to 43.
  return {finding,
          {{3}, {14}, {16}, {14}, {14}, {40}},
          {{3}, {16}, {19}, {16}, {16}, {43}},
          MarkForm::kComposed};
}

// "nhiểu", for which no spelling is clearly the one meant.
LocatedFinding ListedSample() {
  // Only the words and the evidence are replaced; the places remain those of "Mã", so this sample
  // is no use for checking where "nhiểu" ends.
  LocatedFinding listed = Sample();
  listed.finding.written = Text("nhiểu"_dc);
  listed.finding.suggestion = Text("nhiều"_dc);
  // These follow the main suggestion in the order given, both in the printed line and in the JSON
  // list.
  listed.finding.other_suggestions = {Text("nhiễu"_dc), Text("nhiêu"_dc)};
  listed.finding.evidence = ToneChoiceEvidence{};
  return listed;
}

LocatedFinding CountedSample() {
  LocatedFinding located = Sample();
  Finding& finding = located.finding;
  // The suggested phrase and its count come before the written one. The large count shows the
  // difference between the outputs: 1,234,567 with separators in text, a bare 1234567 in JSON.
  finding.evidence = FrequencyEvidence{{Text("mồ mả"_dc), Text("mồ mã"_dc), 1234567, 3}};
  return located;
}

// The unit changes nothing but the column. Two bytes more than characters stand before the word on
// its line, hence 14 against 16.
TEST(FormatFinding, WritesFileLineColumnWordTwinAndEvidence) {
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kChars),
            "bài.txt:3:14: Mã -> Mả (mồ mả, mả táng)\n");
  EXPECT_EQ(FormatFinding("bài.txt", Sample(), ColumnUnit::kBytes),
            "bài.txt:3:16: Mã -> Mả (mồ mả, mả táng)\n");
}

TEST(FormatFinding, SaysWhatAFindingWithoutWordsRestsOn) {
  LocatedFinding commoner = Sample();
  commoner.finding.evidence = TwinCommonerEvidence{};
  EXPECT_EQ(FormatFinding("-", commoner, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (Mả forms far more words)\n");
  // The JSON evidence list holds words only, so it is empty for this kind, and evidence_kind tells
  // the kinds apart.
  EXPECT_THAT(FormatFindingJson("-", commoner),
              ::testing::HasSubstr("\"evidence_kind\":\"twin-commoner\",\"evidence\":[]"));
  EXPECT_EQ(FormatFinding("-", CountedSample(), ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mồ mả 1,234,567 times in the reference text, mồ mã 3)\n");
}

// Two nearby syllables are joined by "and", three as "viếng, thăm and mộ". The counts appear in
// the JSON alone; the text line only says which spelling is the more frequent.
TEST(FormatFinding, NamesTheSyllablesOfThePhraseThatSpeakForTheTwin) {
  LocatedFinding topic = Sample();
  topic.finding.evidence =
      TopicEvidence{{Text("mả"_dc), Text("mã"_dc), 40, 900}, {Text("viếng"_dc), Text("thăm"_dc)}};
  EXPECT_EQ(FormatFinding("-", topic, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (beside viếng and thăm in its phrase the reference text has mả far "
            "more often than mã)\n");
  EXPECT_THAT(FormatFindingJson("-", topic),
              ::testing::HasSubstr("\"evidence_kind\":\"topic\",\"evidence\":[],\"counts\":[["
                                   "\"mả\",40],[\"mã\",900]],\"nearby\":[\"viếng\",\"thăm\"],"
                                   "\"reason\":"));
  // std::get returns a reference into the finding's variant, so the third syllable is added in
  // place. It throws if the variant holds another kind of evidence.
  std::get<TopicEvidence>(topic.finding.evidence).nearby.push_back(Text("mộ"_dc));
  EXPECT_THAT(FormatFinding("-", topic, ColumnUnit::kChars),
              ::testing::HasSubstr("(beside viếng, thăm and mộ in its phrase"));
  EXPECT_FALSE(IsStrong(topic.finding));
}

// The counts choose the wording. A written count of 0 prints as "never" and 2 as the number; when
// both are 0 there is no frequency to quote, and the line says which syllable is known instead.
TEST(FormatFinding, GivesAFormThatNoOneWritesItsTwinOrTheSpellingsToChooseFrom) {
  LocatedFinding unwritten = Sample();
  unwritten.finding.evidence = UnwrittenFormEvidence{{Text("mả"_dc), Text("mã"_dc), 9772, 0}};
  EXPECT_EQ(FormatFinding("-", unwritten, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mả 9,772 times in the reference text, mã never)\n");
  EXPECT_THAT(FormatFindingJson("-", unwritten),
              ::testing::HasSubstr("\"evidence_kind\":\"unwritten-form\",\"evidence\":[],"
                                   "\"counts\":[[\"mả\",9772],[\"mã\",0]],\"reason\":"));
  std::get<UnwrittenFormEvidence>(unwritten.finding.evidence).written_count = 2;
  EXPECT_THAT(FormatFinding("-", unwritten, ColumnUnit::kChars), ::testing::HasSubstr(", mã 2)"));
  // Known to the dictionary alone.
  unwritten.finding.evidence = UnwrittenFormEvidence{{Text("mả"_dc), Text("mã"_dc), 0, 0}};
  EXPECT_EQ(FormatFinding("-", unwritten, ColumnUnit::kChars),
            "-:3:14: Mã -> Mả (mả is a known syllable, mã is not)\n");

  LocatedFinding listed = ListedSample();
  // The question mark and the "or" list take the place of a reason, since the finding offers a
  // choice rather than one correction.
  EXPECT_EQ(FormatFinding("-", listed, ColumnUnit::kChars),
            "-:3:14: nhiểu -> nhiều? (or nhiễu, nhiêu)\n");
  EXPECT_FALSE(IsStrong(listed.finding));
  // Compound evidence makes the fix for Sample() a preferred one, yet a finding that still lists
  // other spellings must not count as strong.
  listed.finding.evidence = CompoundEvidence{};
  EXPECT_FALSE(IsStrong(listed.finding));
}

TEST(FormatFinding, CallsAnUnknownSyllableSoWithoutATwin) {
  LocatedFinding unknown = Sample();
  unknown.finding.evidence = UnknownEvidence{};
  // An empty suggestion means there is none: the text line drops its arrow, and JSON writes null
  // beside an empty suggestions list.
  unknown.finding.suggestion.clear();
  EXPECT_EQ(FormatFinding("-", unknown, ColumnUnit::kChars), "-:3:14: Mã: not a known syllable\n");
  EXPECT_THAT(FormatFindingJson("-", unknown),
              ::testing::HasSubstr("\"word\":\"Mã\",\"suggestion\":null,\"suggestions\":[],"
                                   "\"evidence_kind\":"
                                   "\"unknown\",\"evidence\":[],\"reason\":\"not a known "
                                   "syllable\"}"));
}

// A raw line end in the name would split the finding over two lines, and an escape character could
// drive the terminal. The bytes C2 85 are valid UTF-8 but encode a control character, so they are
// escaped as well, byte by byte. The backslash is doubled to keep a real one distinct from an
// escape.
TEST(FormatFinding, EscapesWhatInAFileNameWouldDisturbTheLine) {
  EXPECT_THAT(FormatFinding("a\nb\tc\\d\x1B[2J\xFF\xC2\x85.txt", Sample(), ColumnUnit::kChars),
              ::testing::StartsWith("a\\nb\\tc\\\\d\\x1b[2J\\xff\\xc2\\x85.txt:3:14: "));
}

TEST(FormatFindingJson, WritesEveryPlaceAndTheEvidenceAsOneObject) {
  // The whole object is compared, so the order of the keys and the closing line end are part of
  // what is checked.
  EXPECT_EQ(FormatFindingJson("bài.txt", Sample()),
            "{\"file\":\"bài.txt\",\"line\":3,\"column\":14,\"offset\":40,\"end_column\":16,"
            "\"end_offset\":43,\"byte_column\":16,\"end_byte_column\":19,\"word\":\"Mã\","
            "\"suggestion\":\"Mả\",\"suggestions\":[\"Mả\"],\"evidence_kind\":\"compound\","
            "\"evidence\":[\"mồ mả\",\"mả táng\"],\"reason\":\"mồ mả, mả táng\"}\n");
  EXPECT_THAT(FormatFindingJson("-", CountedSample()),
              ::testing::HasSubstr("\"evidence_kind\":\"frequency\",\"evidence\":[],"
                                   "\"counts\":[[\"mồ mả\",1234567],[\"mồ mã\",3]],\"reason\":"));
  EXPECT_THAT(FormatFindingJson("-", ListedSample()),
              ::testing::HasSubstr("\"suggestion\":\"nhiều\",\"suggestions\":[\"nhiều\",\"nhiễu\","
                                   "\"nhiêu\"],\"evidence_kind\":\"tone-choice\""));
}

// A fix's listing says of each finding it left why, in the same words for text and JSON.
TEST(FormatNotApplied, AddsWhyTheFixLeftTheFinding) {
  // The note goes at the end of the line, before the line end; in JSON it becomes two more keys
  // after "reason", inside the same object.
  EXPECT_EQ(
      FormatNotApplied("-", ListedSample(), ColumnUnit::kChars, NotApplied::kSeveralSpellings),
      "-:3:14: nhiểu -> nhiều? (or nhiễu, nhiêu) [not applied: several spellings]\n");
  EXPECT_THAT(FormatNotAppliedJson("-", CountedSample(), NotApplied::kWeakEvidence),
              ::testing::EndsWith(",\"reason\":\"mồ mả 1,234,567 times in the reference text, mồ "
                                  "mã 3\",\"applied\":false,\"not_applied_because\":\"weak "
                                  "evidence\"}\n"));
}

TEST(FormatFindingJson, EscapesFileNamesAndGivesTheBytesOfOneThatIsNoUtf8) {
  EXPECT_THAT(FormatFindingJson("a\"b\\c\td", Sample()),
              ::testing::StartsWith("{\"file\":\"a\\\"b\\\\c\\td\",\"line\""));
  // JSON text has to be valid Unicode, so the stray byte becomes U+FFFD, and file_hex keeps the
  // real name: 64 for "d", then ff. A name that is valid UTF-8 gets no such key, as the case above
  // shows by expecting "line" straight after "file".
  EXPECT_THAT(FormatFindingJson("d\xFF", Sample()),
              ::testing::StartsWith("{\"file\":\"d\xEF\xBF\xBD\",\"file_hex\":\"64ff\",\"line\""));
}

// What each quick fix writes, and the title and preference it is offered with.
std::vector<std::array<std::string, 3>> Offered(const LocatedFinding& located) {
  std::vector<std::array<std::string, 3>> offered;
  for (const nlohmann::json& fix : QuickFixes("file:///a.txt", located)) {
    // The edits are looked up under the same URI that was passed in, and only the first is read.
    // On a const json value operator[] needs the key to exist, so each fix must carry isPreferred
    // even when it is false.
    offered.push_back({fix["edit"]["changes"]["file:///a.txt"][0]["newText"], fix["title"],
                       fix["isPreferred"] ? "preferred" : ""});
  }
  return offered;
}

// The text to insert follows the form of the document, while the title shows the composed
// spelling. With the tone apart, "nhiều" is written as "nhiê" plus U+0300 plus "u", and "nhiêu"
// stays as it is because it has no tone mark.
TEST(QuickFixes, OffersEachSpellingInTheDocumentsFormPreferringOnlyAStrongFix) {
  using Offers = std::vector<std::array<std::string, 3>>;
  EXPECT_EQ(Offered(Sample()), (Offers{{"Mả", "Write Mả", "preferred"}}));
  LocatedFinding decomposed = Sample();
  decomposed.written_form = MarkForm::kDecomposed;
  EXPECT_EQ(Offered(decomposed), (Offers{{"Ma\u0309", "Write Mả", "preferred"}}));
  // Frequency evidence still offers its fix but does not mark it preferred, unlike the compound
  // evidence of the first sample.
  EXPECT_EQ(Offered(CountedSample()), (Offers{{"Mả", "Write Mả", ""}}));
  LocatedFinding listed = ListedSample();
  listed.written_form = MarkForm::kToneApart;
  EXPECT_EQ(Offered(listed), (Offers{{"nhiê\u0300u", "Write nhiều (likeliest)", ""},
                                     {"nhiê\u0303u", "Write nhiễu (less likely)", ""},
                                     {"nhiêu", "Write nhiêu (less likely)", ""}}));
  LocatedFinding in_markup = Sample();
  // With no written form the syllable is broken up by markup, and putting plain letters in its
  // place could damage that markup, so no fix is offered.
  in_markup.written_form.reset();
  EXPECT_TRUE(Offered(in_markup).empty());
}

}  // namespace
}  // namespace vantole

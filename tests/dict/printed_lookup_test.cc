// The lookup as vantole-lookup prints it: the window's lines in UTF-8, and its JSON, both written
// straight from the entries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "dict/lines_text.h"
#include "dict/lookup.h"
#include "dict/lookup_json.h"
#include "dict/result_lines.h"
#include "dict/syllable.h"
#include "support/small_words.h"
#include "text/control_codes.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {
namespace {

// A long rhyme: a compound of it does not fit on a line, nor does a phrase of two.
const std::string kLong = "a" + std::string(84, 'u');

// Rhymes whose second letter becomes a code that the console acts on, once the file is loaded:
// ab a backspace, ac a carriage return, ad a line feed, ae a bell.
const std::vector<std::pair<std::string, Code>> kControlRhymes = {
    {"ab", kBackspace}, {"ac", kCarriageReturn}, {"ad", kLineFeed}, {"ae", kBell}};

// The small words with the rhymes above, a quote and a backslash, entries of lả that list them
// all, and a compound of mỏ ending in lả.
Dictionary AwkwardDictionary() {
  using enum EntryKind;
  FixtureFile file = SmallWords();
  for (const auto& [rhyme, code] : kControlRhymes) file.rhymes.push_back(rhyme);
  for (const std::string rhyme : {"a\"", "a\\", kLong.c_str()}) file.rhymes.push_back(rhyme);
  file.rhymes = ByteOrder(file.rhymes);
  const auto of = [&](EntryKind kind, std::initializer_list<std::string_view> listed) {
    return file.EntryOf(kind, "lả", listed);
  };
  file.blocks = {
      {"l",
       {of(kHeadFirst, {"ab", "ac", "ad", "ae", "a\"", "a\\", kLong}), of(kGloss, {"ab"}),
        of(kGloss, {"a\"", "ac"}), of(kPhrase, {kLong, kLong}), of(kPhrase, {}),
        of(kHeadLast, {"ad", kLong, "a\\"})}},
      {"m", {file.EntryOf(kHeadFirst, "mỏ", {"lả", "la"})}},
  };
  Dictionary dictionary = LoadFixture(file);
  // The index was made from the codes: the rhymes' letters may change under it. The words looked
  // up have rhymes of one letter, which the search still finds.
  std::vector<std::size_t> second_letters;
  for (const auto& [rhyme, code] : kControlRhymes) {
    const int index = FindRhyme(dictionary.rhymes, *FromUtf8(rhyme));
    second_letters.push_back(dictionary.rhymes.offsets[static_cast<std::size_t>(index - 1)] + 2);
  }
  for (std::size_t i = 0; i < second_letters.size(); ++i) {
    dictionary.rhymes.text[second_letters[i]] = kControlRhymes[i].second;
  }
  return dictionary;
}

// The window's lines of the lookup, each in UTF-8 without its trailing blanks and ended by "\n",
// the empty ones at both ends left out: what the printed lookup must be.
std::string WindowText(const Dictionary& dictionary, TextView word) {
  ResultLines lines;
  ConsoleLine writer(lines);
  LookUpWord(dictionary, word, /*both_placements=*/true, writer);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = ToUtf8(lines[i]);
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  const std::size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of('\n') + 2 - first);
}

TEST(LookupText, PrintsTheWindowsLinesOfEveryWordInUtf8) {
  const Dictionary dictionary = AwkwardDictionary();
  LookupText text(dictionary);
  // lã after lả and mõ after mỏ take the forms' parts kept from before.
  for (const char* word : {"lả", "lã", "mỏ", "mõ", "la", "", "ả"}) {
    SCOPED_TRACE(word);
    const Text typed = *FromUtf8(word);
    std::string printed = "before\n";
    text.Append(typed, printed);
    EXPECT_EQ(printed, "before\n" + WindowText(dictionary, typed));
  }
}

TEST(LookupJson, WritesTheListsOfEachSpellingAsAJsonLibraryWouldDumpThem) {
  const Dictionary dictionary = AwkwardDictionary();
  const std::string control = "a?";  // the codes that the console acts on are no characters
  const std::string& l = kLong;
  const nlohmann::ordered_json empty = {{"compounds", nlohmann::ordered_json::array()},
                                        {"phrases", nlohmann::ordered_json::array()},
                                        {"glosses", nlohmann::ordered_json::array()}};
  const nlohmann::ordered_json expected = {
      {"word", "lả"},
      {"twin", "lã"},
      {"spellings",
       {{"lả",
         {{"compounds",
           {"lả " + control, "lả " + control, "lả " + control, "lả " + control, "lả a\"", "lả a\\",
            "lả " + l, control + " lả", l + " lả", "a\\ lả", "mỏ lả"}},
          {"phrases", {l + " " + l + " lả", " lả"}},
          {"glosses", {control, "a\" " + control}}}},
        {"lã", empty}}}};
  std::string json = "[";
  AppendLookupJson(dictionary, *FromUtf8("lả"), json);
  EXPECT_EQ(json, "[" + expected.dump());

  json.clear();
  AppendLookupJson(dictionary, *FromUtf8("la"), json);
  EXPECT_EQ(json, R"({"word":"la","twin":null,"spellings":{}})");
}

}  // namespace
}  // namespace vantole

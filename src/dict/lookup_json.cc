/*
 * Appends the lookup of a word to a string as one JSON object: the word, its tone twin, and an
 * object keyed by spelling. AppendLookupJson writes the outer object and calls AppendSpelling for
 * each spelling of both forms. AppendSpelling writes three lists in turn: compounds, phrases and
 * glosses. The text is built strictly from left to right in the caller's string, so each list must
 * be ended before the next begins.
 */
#include "dict/lookup_json.h"

#include <array>

#include "dict/lookup.h"
#include "dict/spelling_entries.h"
#include "dict/syllable.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// Each code as it stands in a JSON string: its UTF-8, the quote and the backslash escaped. No
// code's character is a control character, so no other escape is needed.
constexpr std::array<Utf8Bytes, 256> kJsonOfCode = [] {
  std::array<Utf8Bytes, 256> table = kUtf8OfCode;
  for (const char escaped : {'"', '\\'}) table[static_cast<Code>(escaped)] = {{'\\', escaped}, 2};
  return table;
}();

void AppendCodes(std::string& json, TextView codes) {
  for (const char c : codes) {
    // A char may be signed, so without the cast a code above 127 could index the table with a
    // negative number.
    const Utf8Bytes& code = kJsonOfCode[static_cast<Code>(c)];
    json.append(code.bytes.data(), code.size);
  }
}

void AppendCodes(std::string& json, const SyllableLetters& syllable) {
  AppendCodes(json, syllable.initial);
  AppendCodes(json, syllable.rhyme);
}

void AppendString(std::string& json, TextView codes) {
  json += '"';
  AppendCodes(json, codes);
  json += '"';
}

void AppendPair(std::string& json, const SyllableLetters& first, const SyllableLetters& second) {
  AppendCodes(json, first);
  json += ' ';
  AppendCodes(json, second);
}

// A list of strings named `name`: each item's codes written by the function given to Add, the
// list ended by End.
class JsonList {
 public:
  // The name goes in unescaped, so it must hold no quote or backslash. The list opens at once, and
  // a list without items still comes out as [].
  JsonList(std::string& json, const char* name) : json_(json) {
    json_ += '"';
    json_ += name;
    json_ += "\":[";
  }

  template <typename WriteCodes>
  void Add(WriteCodes&& write_codes) {
    // The comma goes before each item but the first, so two items give ["a b","c d"] with none
    // trailing.
    json_ += any_ ? ",\"" : "\"";
    any_ = true;
    write_codes();
    json_ += '"';
  }
  // The destructor does not close the list, so End has to be called once, after the last Add.
  void End() { json_ += ']'; }

 private:
  std::string& json_;
  bool any_ = false;
};

// The entry's listed syllables, a blank between each two.
void AppendListed(std::string& json, const RhymeTable& rhymes, const Entry& entry) {
  for (int i = 0; i < entry.Count(); ++i) {
    if (i > 0) json += ' ';
    AppendCodes(json, DecodeSyllableLetters(rhymes, entry.Listed(i)));
  }
}

void AppendSpelling(std::string& json, const Dictionary& dictionary, TextView spelling) {
  const SyllableCode code = EncodeSyllable(dictionary.rhymes, spelling);
  const RhymeTable& rhymes = dictionary.rhymes;
  const SyllableLetters word{TextView(), spelling};
  // Entries of different kinds may come in any order, but a JSON list must be written in one run,
  // so the entries are walked again for each list. A spelling with code 0 visits nothing and gets
  // three empty lists.
  const auto own_entries = [&](auto&& visit) {
    if (code != 0) ForEachOwnEntry(dictionary, CodeAt(spelling, 0), code, visit);
  };
  AppendString(json, spelling);
  json += ":{";
  JsonList compounds(json, "compounds");
  own_entries([&](const Entry& entry) {
    if (entry.kind != EntryKind::kHeadFirst && entry.kind != EntryKind::kHeadLast) return;
    for (int i = 0; i < entry.Count(); ++i) {
      const SyllableLetters other = DecodeSyllableLetters(rhymes, entry.Listed(i));
      compounds.Add([&] {
        if (entry.kind == EntryKind::kHeadFirst) {
          AppendPair(json, word, other);
        } else {
          AppendPair(json, other, word);
        }
      });
    }
  });
  // Compounds recorded under other syllables go into the same list, after the spelling's own; here
  // the spelling is the second syllable.
  if (code != 0) {
    ForEachReverseCompound(dictionary, code, [&](SyllableCode head) {
      compounds.Add([&] { AppendPair(json, DecodeSyllableLetters(rhymes, head), word); });
    });
  }
  compounds.End();
  json += ',';
  JsonList phrases(json, "phrases");
  own_entries([&](const Entry& entry) {
    if (entry.kind != EntryKind::kPhrase) return;
    phrases.Add([&] {
      // A phrase without listed syllables is the spelling after a blank.
      AppendListed(json, rhymes, entry);
      json += ' ';
      AppendCodes(json, spelling);
    });
  });
  phrases.End();
  json += ',';
  JsonList glosses(json, "glosses");
  own_entries([&](const Entry& entry) {
    // A gloss without listed syllables is skipped, as it would only add an empty string.
    if (entry.kind != EntryKind::kGloss || entry.Count() == 0) return;
    glosses.Add([&] { AppendListed(json, rhymes, entry); });
  });
  glosses.End();
  json += '}';
}

}  // namespace

void AppendLookupJson(const Dictionary& dictionary, TextView word, std::string& json) {
  json += "{\"word\":";
  AppendString(json, word);
  json += ",\"twin\":";
  if (!CarriesHoiOrNga(word)) {
    // Without a twin the value is a bare null and `spellings` stays an empty object, so the same
    // three keys are present either way.
    json += "null,\"spellings\":{}}";
    return;
  }
  // Kept in a variable because the loop below views its letters.
  const Text twin = SwapTone(word);
  AppendString(json, twin);
  json += ",\"spellings\":{";
  // Declared outside both loops, so that a comma also separates the last spelling of the word from
  // the first of its twin: hỏa gives hỏa, hoả, hõa, hoã with three commas.
  bool any = false;
  for (const TextView form : {word, TextView(twin)}) {
    for (const TextView spelling : LookedUpSpellings(form, /*both_placements=*/true)) {
      if (any) json += ',';
      any = true;
      AppendSpelling(json, dictionary, spelling);
    }
  }
  json += "}}";
}

}  // namespace vantole

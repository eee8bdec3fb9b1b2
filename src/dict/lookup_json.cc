#include "dict/lookup_json.h"

#include <nlohmann/json.hpp>

#include "dict/lookup.h"
#include "dict/spelling_entries.h"
#include "text/tone_swap.h"
#include "text/unicode.h"

namespace vantole {

namespace {

nlohmann::ordered_json EntriesJson(const Dictionary& dictionary, TextView spelling) {
  const SpellingEntries entries = CollectEntries(dictionary, spelling);
  return {
      {"compounds", entries.compounds}, {"phrases", entries.phrases}, {"glosses", entries.glosses}};
}

}  // namespace

std::string LookupJson(const Dictionary& dictionary, TextView word) {
  nlohmann::ordered_json spellings = nlohmann::ordered_json::object();
  nlohmann::ordered_json twin = nullptr;
  if (CarriesHoiOrNga(word)) {
    const Text swapped = SwapTone(word);
    twin = ToUtf8(swapped);
    for (const TextView form : {word, TextView(swapped)}) {
      for (const Text& spelling : LookedUpSpellings(form, /*both_placements=*/true)) {
        spellings[ToUtf8(spelling)] = EntriesJson(dictionary, spelling);
      }
    }
  }
  return nlohmann::ordered_json{{"word", ToUtf8(word)}, {"twin", twin}, {"spellings", spellings}}
      .dump();
}

}  // namespace vantole

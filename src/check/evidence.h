// What a finding rests on: one type for each kind of evidence, each with the fields it shows.
//
// A kind gives its name (kName, the JSON's evidence_kind and the language server's code) and
// whether it is strong enough to change the text without asking (kStrong: a word of the
// dictionary around the syllable, or a form that no one writes for its twin, not counts that
// weigh two real words); its text and its JSON fields are its overloads
// of Reason in finding.cc and of AddFields in report/json_printer.cc, which the printers visit.
// docs/design.md says where a new kind goes.
#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "text/text.h"
#include "text/tone_placement.h"

namespace vantole {

// The words of the dictionary, lower case, that the suggestion makes here: the compounds first,
// then the phrases.
struct ShownWords {
  std::vector<Text> words;
};

// The first word shown has two syllables: the suggestion makes a compound with a neighbour.
struct CompoundEvidence : ShownWords {
  static constexpr const char* kName = "compound";
  static constexpr bool kStrong = true;
};

// The suggestion ends a longer word with the syllables before it, and makes no compound here.
struct PhraseEvidence : ShownWords {
  static constexpr const char* kName = "phrase";
  static constexpr bool kStrong = true;
};

// The twin and the written form as the reference text counted them, lower case, alone or with a
// neighbour, and how often each occurs so.
struct CountedForms {
  Text twin;
  Text written;
  std::uint32_t twin_count = 0;
  std::uint32_t written_count = 0;
};

// The suggestion is far likelier in the reference text, here with its neighbours.
struct FrequencyEvidence : CountedForms {
  static constexpr const char* kName = "frequency";
  static constexpr bool kStrong = false;
};

// The suggestion is far likelier in the reference text beside the syllables of the phrase near
// it, what the phrase is about, than the written form, which the counts alone do not make far
// likelier: the forms counted alone, and `nearby`, lower case, those of the phrase's syllables
// that speak for the suggestion most.
struct TopicEvidence : CountedForms {
  static constexpr const char* kName = "topic";
  static constexpr bool kStrong = false;
  std::vector<Text> nearby;
};

// No text knows either form: the suggestion is part of far more words of the dictionary.
struct TwinCommonerEvidence {
  static constexpr const char* kName = "twin-commoner";
  static constexpr bool kStrong = false;
};

// The written form is one that no one writes: the dictionary lacks it and the text holds it at
// most as a rare slip, while its twin, the suggestion, is known and the likeliest of its letters'
// spellings here by far. The forms are counted alone; the twin's count is 0 where only the
// dictionary knows it.
struct UnwrittenFormEvidence : CountedForms {
  static constexpr const char* kName = "unwritten-form";
  // Nothing that anyone means is replaced, and the held-out text's fixes of this kind are as
  // often right as those of a compound.
  static constexpr bool kStrong = true;
};

// The written form is one that no one writes, and no spelling of its letters with another tone
// mark is clearly the one meant: the finding lists the known ones, likeliest here first.
struct ToneChoiceEvidence {
  static constexpr const char* kName = "tone-choice";
  static constexpr bool kStrong = false;
};

// Neither the dictionary nor the text knows the written form nor its twin; no suggestion.
struct UnknownEvidence {
  static constexpr const char* kName = "unknown";
  static constexpr bool kStrong = false;
};

// A style finding: the tone is placed by the other rule than `placement`, the one asked for.
struct TonePlacementEvidence {
  static constexpr const char* kName = "tone-placement";
  static constexpr bool kStrong = false;
  TonePlacement placement = TonePlacement::kOld;
};

using Evidence = std::variant<CompoundEvidence, PhraseEvidence, FrequencyEvidence, TopicEvidence,
                              TwinCommonerEvidence, UnwrittenFormEvidence, ToneChoiceEvidence,
                              UnknownEvidence, TonePlacementEvidence>;

// "compound", "phrase", "frequency", "topic", "twin-commoner", "unwritten-form", "tone-choice",
// "unknown", "tone-placement".
inline const char* EvidenceKindName(const Evidence& evidence) {
  return std::visit([](const auto& kind) { return std::remove_cvref_t<decltype(kind)>::kName; },
                    evidence);
}

inline bool IsStrong(const Evidence& evidence) {
  return std::visit([](const auto& kind) { return std::remove_cvref_t<decltype(kind)>::kStrong; },
                    evidence);
}

}  // namespace vantole

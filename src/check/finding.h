// One likely hỏi/ngã mistake, where it stands in its document, and what it says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check/document/source_lines.h"
#include "text/text.h"

namespace vantole {

// What a finding rests on.
enum class EvidenceKind {
  kCompound,       // the twin makes a two-syllable word with a neighbour
  kPhrase,         // the twin ends a longer word with the syllables before it
  kTextFrequency,  // the twin is far likelier in the reference text, here with its neighbours
  kTwinCommoner,   // no text knows either: the twin is part of far more words
  kUnknown,        // neither the dictionary nor the text knows the written form
  kTonePlacement,  // a style finding: the tone is placed by the other rule than the one asked
};

// "compound", "phrase", "frequency", "twin-commoner", "unknown", "tone-placement".
const char* EvidenceKindName(EvidenceKind kind);

struct Finding {
  Text written;     // the syllable as written
  Text suggestion;  // its twin, in the same case; empty for kUnknown
  EvidenceKind kind = EvidenceKind::kCompound;
  // kCompound and kPhrase: the compounds or phrases, lower case, that the twin makes here, the
  // compounds first.
  std::vector<Text> evidence;
  // kTextFrequency: the twin and the written form as counted, lower case, alone or with a
  // neighbour, and how often each occurs in the reference text.
  Text counted_twin;
  Text counted_written;
  std::uint32_t twin_count = 0;
  std::uint32_t written_count = 0;
  bool new_placement = false;  // kTonePlacement: the rule asked for places the tone last
  // Offsets in the checked text of the syllable's first byte and past its last.
  std::size_t offset = 0;
  std::size_t end_offset = 0;
};

// Whether the evidence is strong enough to change the text without asking: a word of the
// dictionary around the syllable, not counts of the spellings or of the reference text.
bool IsStrong(const Finding& finding);

// A finding placed in its document.
struct LocatedFinding {
  Finding finding;
  SourcePoint begin;
  SourcePoint end;  // just past the syllable
  // Whether the syllable stands in the document as the bytes of `written`, unbroken by markup,
  // so that writing the suggestion over them changes nothing else.
  bool replaceable = false;
};

// "mồ mả, mả táng", "tôi đã 4,120 times in the reference text, tôi đả 3", "Mả forms far more
// words", "tone placement: new" or "not a known syllable".
std::string EvidenceText(const Finding& finding);

// "Mã -> Mả (mồ mả)", or "nhiểu: not a known syllable": what the finding says, wherever it is
// shown.
std::string FindingMessage(const Finding& finding);

}  // namespace vantole

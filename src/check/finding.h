// One likely hỏi/ngã mistake, and its two printed forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace vantole {

// What a finding rests on.
enum class EvidenceKind {
  kCompound,       // the twin forms compounds or phrases here, the written form none
  kTextFrequency,  // the twin is far likelier in the reference text, here with its neighbours
  kWordCount,      // no text knows either: the twin is part of far more compounds
  kUnknown,        // neither the dictionary nor the text knows the written form
  kTonePlacement,  // a style finding: the tone is placed by the other rule than the one asked
};

struct Finding {
  std::size_t line;    // 1-based
  std::size_t column;  // 1-based, in characters
  Text written;        // the syllable as written
  Text suggestion;     // its twin, in the same case; empty for kUnknown
  EvidenceKind kind = EvidenceKind::kCompound;
  // kCompound: the compounds or phrases, lower case, that the twin makes here.
  std::vector<Text> evidence;
  // kTextFrequency: the twin and the written form as counted, lower case, alone or with a
  // neighbour, and how often each occurs in the reference text.
  Text counted_twin;
  Text counted_written;
  std::uint32_t twin_count = 0;
  std::uint32_t written_count = 0;
  bool new_placement = false;  // kTonePlacement: the rule asked for places the tone last
};

// "FILE:LINE:COLUMN: mã -> mả (mồ mả)" and a line end; the parentheses say
// "(đã 4,120 times in the reference text, đả 3)", "(để forms far more words)" or
// "(tone placement: new)" for the other kinds, and an unknown syllable is
// "FILE:LINE:COLUMN: nhiểu: not a known syllable".
std::string FormatFinding(std::string_view file, const Finding& finding);

// The same fields as one JSON object on one line: file, line, column, word, suggestion (null
// for an unknown syllable), kind ("compound", "frequency", "word-count", "unknown",
// "tone-placement"), evidence
// (an array of strings) and, for "frequency", counts: [[twin, count], [written, count]].
std::string FormatFindingJson(std::string_view file, const Finding& finding);

}  // namespace vantole

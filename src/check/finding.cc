/*
 * Words a finding for people to read. FindingMessage sets the written syllable, and the suggestion
 * where there is one, beside the text of EvidenceText, which visits the evidence and lets overload
 * resolution pick the Reason for its kind. Every overload also takes the whole finding, because
 * some kinds hold no words of their own and speak of the finding's suggestions instead. No state
 * is kept between calls.
 */
#include "check/finding.h"

#include <variant>

#include "text/name_table.h"
#include "text/unicode.h"

namespace vantole {

namespace {

// 4120 as "4,120".
std::string WithThousands(std::uint32_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits is left: in 4120 at i = 1, as 4 - 1 = 3. The
    // test on i keeps one from leading 120, which has three left at the start.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Each kind's text: a new kind of evidence needs an overload, or the visit below does not
// compile (and the JSON printer's fields of it, likewise).

std::string Reason(const ShownWords& shown, const Finding&) {
  std::string out;
  for (std::size_t i = 0; i < shown.words.size(); ++i) {
    if (i > 0) out += ", ";
    out += ToUtf8(shown.words[i]);
  }
  return out;
}

std::string Reason(const FrequencyEvidence& counted, const Finding&) {
  return ToUtf8(counted.twin) + ' ' + WithThousands(counted.twin_count) +
         " times in the reference text, " + ToUtf8(counted.written) + ' ' +
         WithThousands(counted.written_count);
}

std::string Reason(const TopicEvidence& topic, const Finding&) {
  std::string out = "beside ";
  for (std::size_t i = 0; i < topic.nearby.size(); ++i) {
    // The first word is tested before the last, since a lone word is both and must get no " and ";
    // three words read "a, b and c".
    out += i == 0 ? "" : i + 1 == topic.nearby.size() ? " and " : ", ";
    out += ToUtf8(topic.nearby[i]);
  }
  return out + " in its phrase the reference text has " + ToUtf8(topic.twin) +
         " far more often than " + ToUtf8(topic.written);
}

std::string Reason(const TwinCommonerEvidence&, const Finding& finding) {
  return ToUtf8(finding.suggestion) + " forms far more words";
}

std::string Reason(const UnwrittenFormEvidence& unwritten, const Finding&) {
  // A twin without a count has no numbers to compare, so the text rests on its being known
  // instead.
  if (unwritten.twin_count == 0) {
    return ToUtf8(unwritten.twin) + " is a known syllable, " + ToUtf8(unwritten.written) +
           " is not";
  }
  return ToUtf8(unwritten.twin) + ' ' + WithThousands(unwritten.twin_count) +
         " times in the reference text, " + ToUtf8(unwritten.written) + ' ' +
         (unwritten.written_count == 0 ? "never" : WithThousands(unwritten.written_count));
}

std::string Reason(const ToneChoiceEvidence&, const Finding& finding) {
  std::string out = "or";
  for (std::size_t i = 0; i < finding.other_suggestions.size(); ++i) {
    out += (i > 0 ? ", " : " ") + ToUtf8(finding.other_suggestions[i]);
  }
  return out;
}

std::string Reason(const UnknownEvidence&, const Finding&) {
  return "not a known syllable";
}

std::string Reason(const TonePlacementEvidence& placed, const Finding&) {
  return "tone placement: " + std::string(NameOf(kTonePlacementNames, placed.placement));
}

}  // namespace

std::string EvidenceText(const Finding& finding) {
  return std::visit([&](const auto& kind) { return Reason(kind, finding); }, finding.evidence);
}

std::string FindingMessage(const Finding& finding, const WordMarks& marks) {
  std::string written(marks.written_before);
  written += ToUtf8(finding.written);
  written += marks.after;
  if (finding.suggestion.empty()) return written + ": " + EvidenceText(finding);
  // The question mark is added after the closing mark, so it stays outside the suggestion's
  // colours.
  const char* const doubt = finding.other_suggestions.empty() ? "" : "?";
  return written + " -> " + std::string(marks.suggestion_before) + ToUtf8(finding.suggestion) +
         std::string(marks.after) + doubt + " (" + EvidenceText(finding) + ")";
}

}  // namespace vantole

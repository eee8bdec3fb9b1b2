#include "check/finding.h"

#include "text/unicode.h"

namespace vantole {

namespace {

// 4120 as "4,120".
std::string WithThousands(std::uint32_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

const char* EvidenceKindName(EvidenceKind kind) {
  switch (kind) {
    case EvidenceKind::kCompound:
      return "compound";
    case EvidenceKind::kPhrase:
      return "phrase";
    case EvidenceKind::kTextFrequency:
      return "frequency";
    case EvidenceKind::kTwinCommoner:
      return "twin-commoner";
    case EvidenceKind::kUnknown:
      return "unknown";
    case EvidenceKind::kTonePlacement:
      return "tone-placement";
  }
  return "";
}

bool IsStrong(const Finding& finding) {
  return finding.kind == EvidenceKind::kCompound || finding.kind == EvidenceKind::kPhrase;
}

std::string EvidenceText(const Finding& finding) {
  switch (finding.kind) {
    case EvidenceKind::kCompound:
    case EvidenceKind::kPhrase: {
      std::string out;
      for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
        if (i > 0) out += ", ";
        out += ToUtf8(finding.evidence[i]);
      }
      return out;
    }
    case EvidenceKind::kTextFrequency:
      return ToUtf8(finding.counted_twin) + ' ' + WithThousands(finding.twin_count) +
             " times in the reference text, " + ToUtf8(finding.counted_written) + ' ' +
             WithThousands(finding.written_count);
    case EvidenceKind::kTwinCommoner:
      return ToUtf8(finding.suggestion) + " forms far more words";
    case EvidenceKind::kUnknown:
      return "not a known syllable";
    case EvidenceKind::kTonePlacement:
      return std::string("tone placement: ") + (finding.new_placement ? "new" : "old");
  }
  return "";
}

std::string FindingMessage(const Finding& finding) {
  if (finding.kind == EvidenceKind::kUnknown) {
    return ToUtf8(finding.written) + ": " + EvidenceText(finding);
  }
  return ToUtf8(finding.written) + " -> " + ToUtf8(finding.suggestion) + " (" +
         EvidenceText(finding) + ")";
}

}  // namespace vantole

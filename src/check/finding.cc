#include "check/finding.h"

#include "text/unicode.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// A JSON string of `bytes`; bytes that are no UTF-8 (a file name may hold them) become U+FFFD.
void AppendJsonString(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Step step = DecodeUtf8(bytes, i);
    const char32_t c = step.character == kInvalidUtf8 ? char32_t{0xFFFD} : step.character;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      AppendUtf8(out, c);
    }
    i += step.length;
  }
  out += '"';
}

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

const char* KindName(EvidenceKind kind) {
  switch (kind) {
    case EvidenceKind::kCompound:
      return "compound";
    case EvidenceKind::kTextFrequency:
      return "frequency";
    case EvidenceKind::kWordCount:
      return "word-count";
    case EvidenceKind::kUnknown:
      return "unknown";
    case EvidenceKind::kTonePlacement:
      return "tone-placement";
  }
  return "";
}

}  // namespace

std::string FormatFinding(std::string_view file, const Finding& finding) {
  std::string out(file);
  out += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column) + ": ";
  const std::string written = ToUtf8(finding.written);
  const std::string suggestion = ToUtf8(finding.suggestion);
  switch (finding.kind) {
    case EvidenceKind::kUnknown:
      return out + written + ": not a known syllable\n";
    case EvidenceKind::kCompound:
      out += written + " -> " + suggestion + " (";
      for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
        if (i > 0) out += ", ";
        out += ToUtf8(finding.evidence[i]);
      }
      break;
    case EvidenceKind::kTextFrequency:
      out += written + " -> " + suggestion + " (" + ToUtf8(finding.counted_twin) + ' ' +
             WithThousands(finding.twin_count) + " times in the reference text, " +
             ToUtf8(finding.counted_written) + ' ' + WithThousands(finding.written_count);
      break;
    case EvidenceKind::kWordCount:
      out += written + " -> " + suggestion + " (" + suggestion + " forms far more words";
      break;
    case EvidenceKind::kTonePlacement:
      out += written + " -> " + suggestion +
             " (tone placement: " + (finding.new_placement ? "new" : "old");
      break;
  }
  out += ")\n";
  return out;
}

std::string FormatFindingJson(std::string_view file, const Finding& finding) {
  std::string out = "{\"file\":";
  AppendJsonString(out, file);
  out += ",\"line\":" + std::to_string(finding.line);
  out += ",\"column\":" + std::to_string(finding.column);
  out += ",\"word\":";
  AppendJsonString(out, ToUtf8(finding.written));
  out += ",\"suggestion\":";
  if (finding.kind == EvidenceKind::kUnknown) {
    out += "null";
  } else {
    AppendJsonString(out, ToUtf8(finding.suggestion));
  }
  out += ",\"kind\":\"";
  out += KindName(finding.kind);
  out += "\",\"evidence\":[";
  for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, ToUtf8(finding.evidence[i]));
  }
  out += ']';
  if (finding.kind == EvidenceKind::kTextFrequency) {
    out += ",\"counts\":[[";
    AppendJsonString(out, ToUtf8(finding.counted_twin));
    out += ',' + std::to_string(finding.twin_count) + "],[";
    AppendJsonString(out, ToUtf8(finding.counted_written));
    out += ',' + std::to_string(finding.written_count) + "]]";
  }
  out += "}\n";
  return out;
}

}  // namespace vantole

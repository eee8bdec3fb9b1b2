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

}  // namespace

std::string FormatFinding(std::string_view file, const Finding& finding) {
  std::string out(file);
  out += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column) + ": ";
  const std::string written = ToUtf8(finding.written);
  const std::string suggestion = ToUtf8(finding.suggestion);
  out += written + " -> " + suggestion + " (";
  for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
    if (i > 0) out += ", ";
    out += ToUtf8(finding.evidence[i]);
  }
  if (finding.evidence.empty()) {
    out += finding.twin_commoner ? suggestion + " forms far more words"
                                 : suggestion + " is known, " + written + " is not";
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
  AppendJsonString(out, ToUtf8(finding.suggestion));
  out += ",\"evidence\":[";
  for (std::size_t i = 0; i < finding.evidence.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, ToUtf8(finding.evidence[i]));
  }
  out += "]}\n";
  return out;
}

}  // namespace vantole

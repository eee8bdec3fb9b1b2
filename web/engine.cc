// The WebAssembly module's entry points: the data loaded once, then lookups and checks, each
// answered as JSON text for vantole.js to parse.
#include <emscripten/bind.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "check/check_data.h"
#include "check/document_check.h"
#include "check/fixes.h"
#include "check/word_list.h"
#include "dict/data_file_reader.h"
#include "dict/lines_text.h"
#include "dict/lookup_json.h"
#include "report/json_printer.h"
#include "scan/utf8_validation.h"
#include "text/name_table.h"
#include "text/word_entry.h"
#include "utf16_offsets.h"

namespace vantole {

namespace {

// JSON text of `value`; bytes that are no UTF-8 (a name given from JavaScript) become U+FFFD.
std::string Dumped(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The lines of `text`, each ended by "\n", as a JSON array of strings.
std::string LinesJson(std::string_view text) {
  nlohmann::json lines = nlohmann::json::array();
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return Dumped(lines);
}

std::string ErrorJson(const std::string& error) {
  return Dumped({{"error", error}});
}

}  // namespace

class Engine {
 public:
  // Reads the data file at `path` and its companion beside it; "" when both serve, else why not.
  std::string Load(const std::string& path) {
    if (const Damage damage = ReadDataFile(path, data_)) return *damage;
    CheckData check = LoadCheckData(path, data_);
    if (!check.index) return check.error;
    index_.emplace(std::move(*check.index));
    text_.emplace(data_.dictionary);
    return {};
  }

  // The lines vantole-lookup prints for `typed`, as a JSON array; null when it cannot be typed.
  std::string LookupLines(const std::string& typed) {
    const std::optional<Text> word = TypedWord(typed);
    if (!word) return "null";
    std::string text;
    text_->Append(*word, text);
    return LinesJson(text);
  }

  // What vantole-lookup --json prints for `typed`; null when it cannot be typed.
  std::string LookupJson(const std::string& typed) const {
    const std::optional<Text> word = TypedWord(typed);
    if (!word) return "null";
    std::string json;
    AppendLookupJson(data_.dictionary, *word, json);
    return json;
  }

  // {"findings": [...]}: vantole-check --json's objects, each with utf16_offset,
  // end_utf16_offset and replaceable; or {"error": why} for a request or a text refused.
  std::string Check(const std::string& document, const std::string& format,
                    const std::string& placement, const std::string& own_words,
                    const std::string& file) const {
    std::vector<LocatedFinding> findings;
    if (std::string error = CheckInto(document, format, placement, own_words, findings);
        !error.empty()) {
      return ErrorJson(error);
    }
    Utf16Offsets utf16(document);
    std::string json = "{\"findings\":[";
    for (const LocatedFinding& located : findings) {
      if (&located != findings.data()) json += ',';
      nlohmann::ordered_json item = FindingJson(file, located);
      item["utf16_offset"] = utf16.At(located.begin.offset);
      item["end_utf16_offset"] = utf16.At(located.end.offset);
      item["replaceable"] = located.written_form.has_value();
      json += item.dump();
    }
    return json + "]}";
  }

  // {"text": ...}: the document with the strong findings' fixes written in, as vantole-check
  // --fix writes them; or {"error": why}.
  std::string Fix(const std::string& document, const std::string& format,
                  const std::string& placement, const std::string& own_words) const {
    std::vector<LocatedFinding> findings;
    if (std::string error = CheckInto(document, format, placement, own_words, findings);
        !error.empty()) {
      return ErrorJson(error);
    }
    return Dumped({{"text", ApplyFixes(document, findings)}});
  }

 private:
  // Checks `document` into `findings`; "" or why the request or the text is refused.
  std::string CheckInto(const std::string& document, const std::string& format_name,
                        const std::string& placement_name, const std::string& own_words,
                        std::vector<LocatedFinding>& findings) const {
    const std::optional<DocumentFormat> format = Named(kDocumentFormatNames, format_name);
    if (!format || *format == DocumentFormat::kAuto) return "no format " + format_name;
    std::optional<TonePlacement> placement;
    if (!placement_name.empty()) {
      placement = Named(kTonePlacementNames, placement_name);
      if (!placement) return "no tone placement " + placement_name;
    }
    if (const std::optional<std::string> why = WhyNotText(document)) return *why;
    if (const std::optional<std::string> why = WhyNotText(own_words)) return "words: " + *why;
    CheckDocument(
        document, *format, *index_, ParseOwnWords(own_words),
        [&](const LocatedFinding& located) { findings.push_back(located); }, placement);
    return {};
  }

  LoadedDataFile data_;
  std::optional<EvidenceIndex> index_;
  std::optional<LookupText> text_;
};

EMSCRIPTEN_BINDINGS(vantole) {
  emscripten::class_<Engine>("Engine")
      .constructor<>()
      .function("load", &Engine::Load)
      .function("lookupLines", &Engine::LookupLines)
      .function("lookupJson", &Engine::LookupJson)
      .function("check", &Engine::Check)
      .function("fix", &Engine::Fix);
}

}  // namespace vantole

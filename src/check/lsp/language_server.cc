#include "check/lsp/language_server.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "check/document/source_lines.h"
#include "check/document_check.h"
#include "report/diagnostic.h"
#include "scan/utf8_validation.h"
#include "text/unicode.h"

namespace vantole {

namespace {

using nlohmann::json;

constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kIncremental = 2;

// A request's failure, answered as a JSON-RPC error.
struct RequestError {
  int code;
  std::string message;
};

// The parser's messages quote the bytes they refused, which may be no UTF-8.
std::string Dump(const json& message) {
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ErrorBody(const json& id, int code, std::string_view message) {
  return Dump({{"jsonrpc", "2.0"},
               {"id", id},
               {"error", {{"code", code}, {"message", std::string(message)}}}});
}

std::string DiagnosticsMessage(const std::string& uri, const json& diagnostics) {
  return Dump({{"jsonrpc", "2.0"},
               {"method", "textDocument/publishDiagnostics"},
               {"params", {{"uri", uri}, {"diagnostics", diagnostics}}}});
}

DocumentFormat FormatOf(const std::string& language, const std::string& uri) {
  if (language == "markdown") return DocumentFormat::kMarkdown;
  if (language == "html" || language == "xhtml") return DocumentFormat::kHtml;
  if (language == "tex" || language == "latex" || language == "plaintex") {
    return DocumentFormat::kTex;
  }
  return FormatOfPath(uri);
}

const std::string& TextOf(const json& value) {
  const std::string& text = value.get_ref<const std::string&>();
  // nlohmann refuses bad UTF-8 in the message; this holds for strings made in other ways too.
  if (FindInvalidUtf8(text)) throw RequestError{kInvalidParams, "text is not valid UTF-8"};
  return text;
}

// The place (0-based line, UTF-16 character) as a byte offset of `lines`.
std::size_t OffsetOf(const SourceLines& lines, const json& position) {
  return OffsetOfUtf16(lines, LineNumber::AtIndex(position.at("line").get<std::size_t>()),
                       Utf16Column::AtIndex(position.at("character").get<std::size_t>()))
      .value;
}

// Whether `located` lies within or touches [start, end] (0-based lines, UTF-16 characters).
bool Touches(const LocatedFinding& located, const json& range) {
  const auto key = [](const json& p) {
    return std::pair(p.at("line").get<std::size_t>(), p.at("character").get<std::size_t>());
  };
  const auto begin = std::pair(located.begin.line.Index(), located.begin.utf16_column.Index());
  const auto end = std::pair(located.end.line.Index(), located.end.utf16_column.Index());
  return begin <= key(range.at("end")) && key(range.at("start")) <= end;
}

}  // namespace

std::string LanguageServer::FramingError(std::string_view why) {
  return ErrorBody(nullptr, kParseError, why);
}

std::vector<std::string> LanguageServer::Handle(std::string_view body) {
  std::vector<std::string> out;
  json message;
  try {
    message = json::parse(body);
  } catch (const json::exception& error) {
    out.push_back(ErrorBody(nullptr, kParseError, error.what()));
    return out;
  }
  const bool is_request = message.is_object() && message.contains("id");
  const json id = is_request ? message["id"] : json(nullptr);
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string() ||
      (is_request && !id.is_number_integer() && !id.is_string())) {
    // Responses to requests of ours never come: the server sends none.
    if (!(message.is_object() && message.contains("result"))) {
      out.push_back(ErrorBody(is_request ? id : json(nullptr), kInvalidRequest,
                              "not a JSON-RPC request or notification"));
    }
    return out;
  }
  const std::string method = message["method"];
  const json params = message.value("params", json::object());
  try {
    if (is_request) {
      out.push_back(Dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", Respond(method, params)}}));
    } else {
      Notice(method, params, out);
    }
  } catch (const RequestError& error) {
    if (is_request) out.push_back(ErrorBody(id, error.code, error.message));
  } catch (const json::exception& error) {
    // A notification gets no answer, right or wrong.
    if (is_request) out.push_back(ErrorBody(id, kInvalidParams, error.what()));
  }
  return out;
}

json LanguageServer::Respond(const std::string& method, const json& params) {
  if (shut_down_) throw RequestError{kInvalidRequest, "the server is shut down"};
  if (method == "initialize") {
    return {{"capabilities",
             {{"textDocumentSync", {{"openClose", true}, {"change", kIncremental}}},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}}},
            {"serverInfo", {{"name", "vantole-check"}}}};
  }
  if (method == "shutdown") {
    shut_down_ = true;
    return nullptr;
  }
  if (method == "textDocument/codeAction") return CodeActions(params);
  throw RequestError{kMethodNotFound, "no method " + method};
}

void LanguageServer::Notice(const std::string& method, const json& params,
                            std::vector<std::string>& out) {
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (method == "textDocument/didOpen") {
    const json& item = params.at("textDocument");
    const std::string uri = item.at("uri");
    documents_[uri] = {
        TextOf(item.at("text")), FormatOf(item.value("languageId", ""), uri), {}, true};
  } else if (method == "textDocument/didChange") {
    const std::string uri = params.at("textDocument").at("uri");
    const auto open = documents_.find(uri);
    if (open == documents_.end()) return;
    std::string& text = open->second.text;
    for (const json& change : params.at("contentChanges")) {
      const std::string& replacement = TextOf(change.at("text"));
      if (!change.contains("range")) {
        text = replacement;
        continue;
      }
      const SourceLines lines = IndexLines(text);
      const std::size_t begin = OffsetOf(lines, change["range"].at("start"));
      const std::size_t end = std::max(begin, OffsetOf(lines, change["range"].at("end")));
      text.replace(begin, end - begin, replacement);
    }
    open->second.stale = true;
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri");
    if (documents_.erase(uri) == 0) return;
    out.push_back(DiagnosticsMessage(uri, json::array()));
  }
}

void LanguageServer::Recheck(OpenDocument& document) const {
  document.findings.clear();
  CheckDocument(document.text, document.format, index_, own_words_,
                [&](const LocatedFinding& located) { document.findings.push_back(located); });
  document.stale = false;
}

std::vector<std::string> LanguageServer::PublishChanged() {
  std::vector<std::string> out;
  for (auto& [uri, document] : documents_) {
    if (!document.stale) continue;
    Recheck(document);
    json diagnostics = json::array();
    for (const LocatedFinding& located : document.findings) {
      diagnostics.push_back(Diagnostic(located));
    }
    out.push_back(DiagnosticsMessage(uri, diagnostics));
  }
  return out;
}

json LanguageServer::CodeActions(const json& params) {
  const std::string uri = params.at("textDocument").at("uri");
  const json& range = params.at("range");
  json actions = json::array();
  const auto open = documents_.find(uri);
  if (open == documents_.end()) return actions;
  if (open->second.stale) Recheck(open->second);
  for (const LocatedFinding& located : open->second.findings) {
    if (!Touches(located, range)) continue;
    for (json& fix : QuickFixes(uri, located)) actions.push_back(std::move(fix));
  }
  return actions;
}

}  // namespace vantole

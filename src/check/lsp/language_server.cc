/*
 * Turns each incoming JSON-RPC body into the bodies to send back and keeps the client's open
 * documents between calls. Handle passes requests to Respond and notifications to Notice; a
 * failure in a request becomes an error response, one in a notification a message to the user.
 * Opening, editing or new settings only mark documents stale, and Recheck later refills their
 * findings, from PublishChanged or from CodeActions. Until initialize has succeeded, other
 * requests fail and notifications except exit are dropped; after shutdown the same holds for every
 * request.
 */
#include "check/lsp/language_server.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "check/document_check.h"
#include "check/input.h"
#include "check/lsp/client_positions.h"
#include "check/lsp/client_settings.h"
#include "check/lsp/file_uri.h"
#include "check/lsp/json_rpc.h"
#include "check/own_words_file.h"
#include "report/diagnostic.h"
#include "scan/utf8_validation.h"
#include "text/letters.h"
#include "text/unicode.h"

namespace vantole {

namespace {

using nlohmann::json;
using namespace json_rpc;

// The sync kind told to the client in initialize: it may then send only the ranges it replaced,
// which Change applies to the kept text.
constexpr int kIncremental = 2;
constexpr int kErrorMessage = 1;  // a MessageType of window/showMessage
constexpr char kAddToMyWords[] = "vantole.addToMyWords";

std::string ShowMessage(std::string_view message) {
  return NotificationBody("window/showMessage", {{"type", kErrorMessage},
                                                 {"message", "vantole: " + std::string(message)}});
}

// The member `name` of `object`, or null.
const json& MemberOf(const json& object, const char* name) {
  // Static, since callers get a reference to it that must outlive this call.
  static const json kNone = nullptr;
  if (!object.is_object()) return kNone;
  const auto found = object.find(name);
  return found != object.end() ? *found : kNone;
}

// The code action that adds the syllable of `located` to the user's word list.
json AddToMyWordsAction(const LocatedFinding& located, const std::string& written) {
  const std::string title = "Add " + written + " to my words";
  // The command carries the spelling back as its one argument, the shape that ExecuteCommand
  // insists on.
  return {{"title", title},
          {"kind", "quickfix"},
          {"diagnostics", {Diagnostic(located)}},
          {"command", {{"title", title}, {"command", kAddToMyWords}, {"arguments", {written}}}}};
}

// A client replaces all it showed for `uri` with this list, so an empty array clears the
// document's diagnostics.
std::string DiagnosticsMessage(const std::string& uri, const json& diagnostics) {
  return NotificationBody("textDocument/publishDiagnostics",
                          {{"uri", uri}, {"diagnostics", diagnostics}});
}

// The language the client names wins over the name of the file: "markdown" for notes.txt gives
// kMarkdown. An empty or other language leaves the choice to the URI.
DocumentFormat FormatOf(const std::string& language, const std::string& uri) {
  if (language == "markdown") return DocumentFormat::kMarkdown;
  if (language == "html" || language == "xhtml") return DocumentFormat::kHtml;
  if (language == "tex" || language == "latex" || language == "plaintex") {
    return DocumentFormat::kTex;
  }
  return FormatOfPath(uri);
}

// Gives a reference into `value`, not a copy, so that callers can move the text out; it holds only
// as long as `value` does. A value that is no string makes get_ref throw.
std::string& TextOf(json& value) {
  std::string& text = value.get_ref<std::string&>();
  // nlohmann refuses bad UTF-8 in the message; this holds for strings made in other ways too.
  if (FindInvalidUtf8(text)) throw RequestError{kInvalidParams, "text is not valid UTF-8"};
  return text;
}

// A document is kept and checked up to the size that the command line reads whole.
void RefuseIfTooLarge(std::size_t size) {
  // A text of exactly the limit is still taken.
  if (size > kWholeInputLimit) {
    throw RequestError{kRequestFailed,
                       "larger than " + std::to_string(kWholeInputLimit >> 20) + " MiB"};
  }
}

// The URI of the document that a notification's parameters name, or nullptr.
const std::string* DocumentUri(const json& params) {
  // Handle calls this after a failure, outside Guarded, so nothing here may throw on odd
  // parameters: `find` gives end() on a value that is no object, where `at` would throw.
  const auto item = params.find("textDocument");
  if (item == params.end() || !item->is_object()) return nullptr;
  const auto uri = item->find("uri");
  return uri != item->end() && uri->is_string() ? &uri->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::string LanguageServer::FramingError(std::string_view why) {
  // The id is null, as no message was read that could have given one.
  return ErrorBody(nullptr, {kParseError, std::string(why)});
}

std::vector<std::string> LanguageServer::Handle(std::string_view body) {
  std::vector<std::string> out;
  json message;
  if (const auto failure = Guarded([&] { message = ParseMessage(body); })) {
    out.push_back(ErrorBody(nullptr, *failure));
    return out;
  }
  static const json kNoId = nullptr;
  // Only an object is searched. An array, such as a JSON-RPC batch, has neither id nor method here
  // and ends below as an invalid request with a null id.
  const auto id_member = message.is_object() ? message.find("id") : message.end();
  // The presence of the member decides, not its value: a message with "id": null counts as a
  // request, and is then refused because the id is neither an integer nor a string.
  const bool is_request = id_member != message.end();
  const json& id = is_request ? *id_member : kNoId;
  const auto method_member = message.is_object() ? message.find("method") : message.end();
  if (method_member == message.end() || !method_member->is_string() ||
      (is_request && !id.is_number_integer() && !id.is_string())) {
    // Responses to requests of ours never come: the server sends none.
    if (!(message.is_object() && message.contains("result"))) {
      out.push_back(ErrorBody(id, {kInvalidRequest, "not a JSON-RPC request or notification"}));
    }
    return out;
  }
  const std::string& method = method_member->get_ref<const std::string&>();
  const auto params_member = message.find("params");
  // Stands in for absent parameters, so that a missing member is reported by `at` like in any
  // other message. It is declared out here because `params` may refer to it until the end.
  json no_params = json::object();
  // Not const, so that Open and Change can move texts out of the message, which may be megabytes
  // long, instead of copying them.
  json& params = params_member != message.end() ? *params_member : no_params;
  if (is_request) {
    json result;
    if (const auto failure = Guarded([&] { result = Respond(method, params); })) {
      out.push_back(ErrorBody(id, *failure));
    } else {
      out.push_back(ResultBody(id, result));
    }
    return out;
  }
  if (const auto failure = Guarded([&] { Notice(method, params, out); })) {
    // A notification gets no answer, right or wrong; a document that could not be taken as it
    // came is not kept, as it is no longer the client's.
    if (method == "workspace/didChangeConfiguration") {
      out.push_back(ShowMessage("settings: " + failure->message + "; not changed"));
    } else if (const std::string* uri = DocumentUri(params);
               uri != nullptr && method != "textDocument/didClose") {
      // When the second of two edits fails, the first is already in the kept text, which then
      // matches nothing the client has. Once the document is dropped, Change ignores edits to it
      // until it is opened again.
      Refuse(std::string(*uri), failure->message, out);
    }
  }
  return out;
}

json LanguageServer::Respond(const std::string& method, const json& params) {
  // Comes before all else, so a second shutdown or a late initialize is refused too.
  if (shut_down_) throw RequestError{kInvalidRequest, "the server is shut down"};
  if (method == "initialize") {
    if (initialized_) throw RequestError{kInvalidRequest, "the server is initialized already"};
    // Read before initialized_ is set: if the options are refused, the server stays uninitialized
    // and the client may send initialize again.
    client_ = ReadClientSettings(MemberOf(params, "initializationOptions"));
    initialized_ = true;
    return {{"capabilities",
             {{"textDocumentSync", {{"openClose", true}, {"change", kIncremental}}},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
              {"executeCommandProvider", {{"commands", {kAddToMyWords}}}}}},
            {"serverInfo", {{"name", "vantole-check"}}}};
  }
  if (!initialized_) throw RequestError{kServerNotInitialized, "the server is not initialized"};
  if (method == "shutdown") {
    // Also turns the exit code from 1 to 0.
    shut_down_ = true;
    documents_.clear();
    return nullptr;
  }
  if (method == "textDocument/codeAction") return CodeActions(params);
  if (method == "workspace/executeCommand") return ExecuteCommand(params);
  throw RequestError{kMethodNotFound, "no method " + method};
}

void LanguageServer::Notice(const std::string& method, json& params,
                            std::vector<std::string>& out) {
  // Stands before the test below, because exit must work in every state, also before initialize
  // and after shutdown.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  // Before initialize and after shutdown, notifications are dropped.
  if (!initialized_ || shut_down_) return;
  // A method that matches none of these branches is ignored.
  if (method == "textDocument/didOpen") {
    Open(params.at("textDocument"));
  } else if (method == "textDocument/didChange") {
    Change(params);
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri");
    // A document that is not open, for instance one refused earlier, had its diagnostics cleared
    // when it was dropped.
    if (documents_.erase(uri) == 0) return;
    out.push_back(DiagnosticsMessage(uri, json::array()));
  } else if (method == "workspace/didChangeConfiguration") {
    // Missing "settings" throws, while settings without a "vantole" member are read as null.
    // client_ is assigned only after the reading succeeds, so the old settings stay in force on a
    // failure.
    client_ = ReadClientSettings(MemberOf(params.at("settings"), "vantole"));
    MarkAllStale();
  }
}

void LanguageServer::Open(json& item) {
  const std::string uri = item.at("uri");
  // A document opened again is the new one, or none when that cannot be taken.
  documents_.erase(uri);
  std::string& text = TextOf(item.at("text"));
  RefuseIfTooLarge(text.size());
  const DocumentFormat format = FormatOf(item.value("languageId", ""), uri);
  // Stored as stale and without findings: the first check is left to whoever needs it.
  documents_.insert_or_assign(uri, OpenDocument{std::move(text), format, {}, true, {}, {}});
}

void LanguageServer::Change(json& params) {
  const std::string uri = params.at("textDocument").at("uri");
  const auto open = documents_.find(uri);
  // Edits to a document that was refused or never opened are dropped.
  if (open == documents_.end()) return;
  std::string& text = open->second.text;
  open->second.stale = true;
  // The edits build on each other: in "abc", inserting "x" at the start gives "xabc", and a second
  // range from character 1 to 2 then means "a". So the lines are worked out anew for each range.
  for (json& change : params.at("contentChanges")) {
    std::string& replacement = TextOf(change.at("text"));
    const auto range = change.find("range");
    // An edit without a range brings the whole new text.
    if (range == change.end()) {
      RefuseIfTooLarge(replacement.size());
      text = std::move(replacement);
      continue;
    }
    const SourceLines lines = ClientLines(text);
    const std::size_t begin = OffsetOf(lines, PlaceOf(range->at("start")));
    // An end before the start is raised to it, so the range is empty and the edit only inserts.
    // With offsets 5 and 3, nothing is removed and the replacement goes in at 5; `end - begin`
    // can't wrap around.
    const std::size_t end = std::max(begin, OffsetOf(lines, PlaceOf(range->at("end"))));
    // Tests the size the text will have, before it is touched: 100 bytes with 20 replaced by 5
    // make 85.
    RefuseIfTooLarge(text.size() - (end - begin) + replacement.size());
    text.replace(begin, end - begin, replacement);
  }
}

void LanguageServer::Recheck(const std::string& uri, OpenDocument& document) {
  const std::optional<std::string> path = FilePathOfUri(uri);
  // A document whose URI gives no file path is checked without project settings.
  const ProjectFile* project = path ? &project_files_.For(*path) : nullptr;
  // Set at each check, to empty when all is well; PublishChanged compares it with what the user
  // was told.
  document.project_error = project ? project->error : std::string();
  const EffectiveSettings settings({.client = &client_,
                                    .command_line = &settings_.command_line,
                                    .project = project ? &project->settings : nullptr});
  // The callback below appends, so findings of the earlier text must go first.
  document.findings.clear();
  CheckDocument(
      document.text, document.format, index_, settings.own_words(),
      [&](const LocatedFinding& located) {
        document.findings.push_back(AsTheClientCounts(located, document.text));
      },
      settings.tone_placement());
  // Cleared last: if a step above throws, the document stays stale, and a half-filled list is not
  // taken for a finished check.
  document.stale = false;
}

void LanguageServer::MarkAllStale() {
  for (auto& [uri, document] : documents_) document.stale = true;
}

std::vector<std::string> LanguageServer::PublishChanged() {
  std::vector<std::string> out;
  if (shut_down_) return out;
  // Refusing erases from documents_, which would break the loop below, so failures wait here until
  // it ends. The URIs are copied because erasing destroys the map's keys.
  std::vector<std::pair<std::string, RequestError>> refused;
  for (auto& entry : documents_) {
    // Named, not bound, for the lambda to take (clang 14 cannot capture a binding).
    const std::string& uri = entry.first;
    OpenDocument& document = entry.second;
    // Guarded separately for each document, so that one that fails does not keep the others from
    // being checked.
    const auto failure = Guarded([&] {
      if (document.stale) {
        Recheck(uri, document);
        json diagnostics = json::array();
        for (const LocatedFinding& located : document.findings) {
          diagnostics.push_back(Diagnostic(located));
        }
        // Sent even when nothing was found, to clear the diagnostics of the text before.
        out.push_back(DiagnosticsMessage(uri, diagnostics));
      }
      // A code action may have checked it, with no one to tell then.
      if (document.project_error != document.told_project_error) {
        // Each error is told once. Since a check without an error resets this to empty, the same
        // error is told again if it comes back after being mended.
        document.told_project_error = document.project_error;
        if (!document.project_error.empty()) {
          out.push_back(ShowMessage(document.project_error + "; checked without it"));
        }
      }
    });
    if (failure) refused.emplace_back(uri, *failure);
  }
  for (const auto& [uri, failure] : refused) Refuse(uri, failure.message, out);
  return out;
}

void LanguageServer::Refuse(const std::string& uri, std::string_view why,
                            std::vector<std::string>& out) {
  // `uri` is used after the erase, so it must not refer to a key of documents_.
  if (documents_.erase(uri) > 0) out.push_back(DiagnosticsMessage(uri, json::array()));
  out.push_back(ShowMessage(uri + ": " + std::string(why) + "; not checked"));
}

json LanguageServer::CodeActions(const json& params) {
  const std::string uri = params.at("textDocument").at("uri");
  // Read before the document is looked up, so a malformed range is an error even for a document
  // that is not open.
  const ClientPlace start = PlaceOf(params.at("range").at("start"));
  const ClientPlace end = PlaceOf(params.at("range").at("end"));
  json actions = json::array();
  const auto open = documents_.find(uri);
  if (open == documents_.end()) return actions;
  // The requested range counts in the edited text, where the places of old findings may no longer
  // fit.
  if (open->second.stale) Recheck(uri, open->second);
  std::set<Text> offered;  // the syllables that a code action adds to the user's words, folded
  for (const LocatedFinding& located : open->second.findings) {
    if (!Touches(located, start, end)) continue;
    for (json& fix : QuickFixes(uri, located)) actions.push_back(std::move(fix));
    Text folded = located.finding.written;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(FoldCase(static_cast<Code>(c))); });
    // Nothing is offered without a file, as ExecuteCommand would refuse it. The insert fails for a
    // syllable seen already: of "Sữa" and "sữa" in one range, only the first gets the action.
    if (settings_.own_words_file && offered.insert(folded).second) {
      actions.push_back(AddToMyWordsAction(located, ToUtf8(located.finding.written)));
    }
  }
  return actions;
}

json LanguageServer::ExecuteCommand(const json& params) {
  if (params.at("command") != kAddToMyWords) {
    throw RequestError{kInvalidParams, "no command " + params.at("command").dump()};
  }
  const json& arguments = params.at("arguments");
  // The order matters: the size is tested before arguments[0] is read, and its type before
  // get_ref. A line break is refused, since it would put more than one line into the word list.
  const bool one_line =
      arguments.is_array() && arguments.size() == 1 && arguments[0].is_string() &&
      !FindInvalidUtf8(arguments[0].get_ref<const std::string&>()) &&
      arguments[0].get_ref<const std::string&>().find_first_of("\r\n") == std::string::npos;
  if (!one_line) throw RequestError{kInvalidParams, "takes one line of UTF-8 to add"};
  const std::string& spelling = arguments[0].get_ref<const std::string&>();
  // Parsed before the file is touched, so a spelling without a syllable is never written.
  OwnWords added = ParseOwnWords(spelling);
  if (added.empty()) throw RequestError{kInvalidParams, "no syllable to add"};
  if (!settings_.own_words_file) {
    throw RequestError{kRequestFailed, "no word list: neither XDG_CONFIG_HOME nor HOME is set"};
  }
  const std::string& file = *settings_.own_words_file;
  // The file comes first: if writing fails, the words in memory stay as they were and the client
  // gets the error.
  if (const std::string error = AddToOwnWordsFile(file, spelling); !error.empty()) {
    throw RequestError{kRequestFailed, file + ": " + error + "; not added"};
  }
  // Makes the word count at once in this session, without reading the file again.
  settings_.command_line.words.merge(added);
  MarkAllStale();
  return nullptr;
}

}  // namespace vantole

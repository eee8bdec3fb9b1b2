// A language server for the checker: the editor's documents in, diagnostics and fixes out.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/document/document_format.h"
#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/project_file_cache.h"
#include "check/settings.h"

namespace vantole {

// What the server checks with, besides the dictionary and what the client and the projects say.
struct ServerSettings {
  Settings command_line;  // --tone-placement; the user's word lists, as read at the start
  std::optional<std::string> own_words_file;  // where "add to my words" writes; nullopt: nowhere
};

// Answers JSON-RPC 2.0 messages of the Language Server Protocol. Its channel is the caller's:
// each message body in gives the bodies to send back, so that tests and the fuzzer drive it
// alone. The files it reads are the project files of its documents (.vantole), and the one it
// writes is the user's word list, when asked to add a word.
class LanguageServer {
 public:
  LanguageServer(const EvidenceIndex& index, ServerSettings settings)
      : index_(index), settings_(std::move(settings)) {}

  // The answers to the message `body`: a response to a request, an error response for what
  // cannot be read or done, a message to the user for a document that cannot be kept.
  std::vector<std::string> Handle(std::string_view body);

  // The diagnostics of each document opened or changed since the last call. Called once the
  // messages that have come are handled, so that a burst of changes is checked once, not once
  // for each keystroke that the server would fall behind on.
  std::vector<std::string> PublishChanged();

  // The error response for a message whose framing was refused.
  static std::string FramingError(std::string_view why);

  // Whether the client said exit, and the exit code it earns: 0 after a shutdown, 1 without.
  bool exited() const { return exited_; }
  int exit_code() const { return shut_down_ ? 0 : 1; }

 private:
  struct OpenDocument {
    std::string text;
    DocumentFormat format;
    std::vector<LocatedFinding> findings;  // placed as the client counts
    bool stale;                            // changed since `findings` were made
    std::string project_error;             // why its project file could not be used
    std::string told_project_error;        // the last one told to the user
  };

  nlohmann::json Respond(const std::string& method, const nlohmann::json& params);
  void Notice(const std::string& method, nlohmann::json& params, std::vector<std::string>& out);
  void Open(nlohmann::json& item);
  void Change(nlohmann::json& params);
  void Recheck(const std::string& uri, OpenDocument& document);
  nlohmann::json CodeActions(const nlohmann::json& params);
  nlohmann::json ExecuteCommand(const nlohmann::json& params);
  // Every document to be checked again at the next PublishChanged: the settings changed.
  void MarkAllStale();
  // Forgets the document at `uri`, if open, clears its diagnostics and tells the user why it is
  // not checked.
  void Refuse(const std::string& uri, std::string_view why, std::vector<std::string>& out);

  const EvidenceIndex& index_;
  ServerSettings settings_;
  Settings client_;
  LiveProjectFiles project_files_;
  std::map<std::string, OpenDocument> documents_;  // by URI
  bool initialized_ = false;
  bool shut_down_ = false;
  bool exited_ = false;
};

}  // namespace vantole

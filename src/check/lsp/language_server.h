// A language server for the checker: the editor's documents in, diagnostics and fixes out.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "check/document/document_format.h"
#include "check/evidence_index.h"
#include "check/finding.h"
#include "check/word_list.h"

namespace vantole {

// Answers JSON-RPC 2.0 messages of the Language Server Protocol. Does no input or output: each
// message body in gives the bodies to send back, so that tests and the fuzzer drive it alone.
class LanguageServer {
 public:
  LanguageServer(const EvidenceIndex& index, const OwnWords& own_words)
      : index_(index), own_words_(own_words) {}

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
  };

  nlohmann::json Respond(const std::string& method, const nlohmann::json& params);
  void Notice(const std::string& method, nlohmann::json& params, std::vector<std::string>& out);
  void Open(nlohmann::json& item);
  void Change(const nlohmann::json& params);
  void Recheck(OpenDocument& document) const;
  nlohmann::json CodeActions(const nlohmann::json& params);
  // Forgets the document at `uri`, if open, clears its diagnostics and tells the user why it is
  // not checked.
  void Refuse(const std::string& uri, std::string_view why, std::vector<std::string>& out);

  const EvidenceIndex& index_;
  const OwnWords& own_words_;
  std::map<std::string, OpenDocument> documents_;  // by URI
  bool initialized_ = false;
  bool shut_down_ = false;
  bool exited_ = false;
};

}  // namespace vantole

#include "serve.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "check/lsp/language_server.h"
#include "check/lsp/message_reader.h"
#include "file/write_all.h"

namespace vantole {

namespace {

bool Send(std::string_view body) {
  return WriteAll(STDOUT_FILENO, "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                     std::string(body));
}

}  // namespace

int Serve(const EvidenceIndex& index, const OwnWords& own_words) {
  // A client that goes away makes writes fail, which ends the server; no signal is wanted.
  ::signal(SIGPIPE, SIG_IGN);
  LanguageServer server(index, own_words);
  MessageReader reader;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return 1;
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    while (std::optional<Frame> frame = reader.Next()) {
      if (!frame->error.empty()) {
        if (!Send(LanguageServer::FramingError(frame->error))) return 1;
        continue;
      }
      for (const std::string& answer : server.Handle(frame->body)) {
        if (!Send(answer)) return 1;
      }
      if (server.exited()) return server.exit_code();
    }
    for (const std::string& diagnostics : server.PublishChanged()) {
      if (!Send(diagnostics)) return 1;
    }
  }
}

}  // namespace vantole

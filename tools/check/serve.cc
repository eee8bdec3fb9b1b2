/*
 * Runs a language-server session as one blocking loop. Bytes from standard input go into the
 * reader, frames come out of it, and the server's answers leave through Send. When the frames of a
 * read are used up, the diagnostics that changed are sent.
 */
#include "serve.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "check/lsp/language_server.h"
#include "check/lsp/message_reader.h"
#include "cli/exit_status.h"
#include "cli/program_main.h"
#include "file/write_all.h"

namespace vantole {

namespace {

bool Send(std::string_view program, std::string_view body) {
  // The length counts the body's bytes, not its characters.
  if (WriteAll(STDOUT_FILENO,
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body))) {
    return true;
  }
  ComplainOutputFailure(program, errno);
  return false;
}

}  // namespace

int Serve(std::string_view program, const EvidenceIndex& index, ServerSettings settings) {
  // A client that goes away makes writes fail, which ends the server; no signal is wanted.
  ::signal(SIGPIPE, SIG_IGN);
  LanguageServer server(index, std::move(settings));
  MessageReader reader;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Complain(program, std::string("cannot read standard input: ") + std::strerror(errno));
      return exit_status::kTrouble;
    }
    // The client went away without asking the server to exit.
    if (got == 0) return 1;
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    // A read may end inside a frame or hold several, so the reader is emptied before more is read.
    while (std::optional<Frame> frame = reader.Next()) {
      if (!frame->error.empty()) {
        if (!Send(program, LanguageServer::FramingError(frame->error)))
          return exit_status::kTrouble;
        // A framing error is answered and the session goes on with the next frame.
        continue;
      }
      for (const std::string& answer : server.Handle(frame->body)) {
        if (!Send(program, answer)) return exit_status::kTrouble;
      }
      // Asked after each frame's answers are sent: frames that follow an exit in the same read are
      // not handled.
      if (server.exited()) return server.exit_code();
    }
    for (const std::string& diagnostics : server.PublishChanged()) {
      if (!Send(program, diagnostics)) return exit_status::kTrouble;
    }
  }
}

}  // namespace vantole

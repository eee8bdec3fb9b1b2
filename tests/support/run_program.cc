/*
 * Runs a command through the shell with its standard streams tied to files in a temporary folder,
 * then reads the output files back before that folder is removed.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace vantole {

ProgramRun RunProgram(const std::string& command, std::string_view input,
                      const std::string& directory) {
  // The streams go through files: no pipe can fill up while the other is waited on.
  const TempDir streams;
  const std::string in = streams.Write("stdin", input);
  const std::string place = directory.empty() ? "" : "cd " + ShellQuote(directory) + " && ";
  // The parentheses make the redirections cover a whole command such as "a; b", and the streams
  // are opened before the cd takes effect.
  const std::string line = "(" + place + command + ") <" + ShellQuote(in) + " >" +
                           ShellQuote(streams.File("stdout")) + " 2>" +
                           ShellQuote(streams.File("stderr"));
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, streams.Read("stdout"),
          streams.Read("stderr")};
}

std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  // No quote can stand inside single quotes, so it closes them, adds an escaped one and reopens:
  // it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace vantole

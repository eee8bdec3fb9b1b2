// Running a built tool as a user would, with its standard output and error caught together.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vantole {

struct ToolRun {
  int exit_code;
  std::string output;
};

// `command` is handed to the shell as it stands.
inline ToolRun RunTool(const std::string& command) {
  ToolRun run{-1, ""};
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.output.append(buffer, got);
  }
  const int status = ::pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace vantole

#include "cli/program_main.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

#include "cli/exit_status.h"
#include "text/escaped.h"
#include "text/utf8_locale.h"

namespace vantole {

void Complain(std::string_view program, std::string_view message) {
  const std::string line = std::string(program) + ": " + EscapedControls(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

namespace {

// Standard output fails once for the whole run, whoever finds it out first.
bool output_failure_told = false;

}  // namespace

void ComplainOutputFailure(std::string_view program, int error) {
  if (output_failure_told) return;
  output_failure_told = true;
  Complain(program, std::string("cannot write to standard output") +
                        (error != 0 ? std::string(": ") + std::strerror(error) : ""));
}

int EndOutput(std::string_view program, int status) {
  errno = 0;
  std::cout.flush();
  std::fflush(stdout);
  const int error = errno;
  // A write that failed earlier may leave only the error flag: the last flush can well succeed.
  if (!std::ferror(stdout) && std::cout && !output_failure_told) return status;
  ComplainOutputFailure(program, error);
  return exit_status::kTrouble;
}

void HoldClosedStandardDescriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, as the ones below it are open by now.
    ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
}

int RunMain(std::string_view program, const std::function<int()>& body) {
  HoldClosedStandardDescriptors();
  NoteNonUtf8Locale(program);
  int status = exit_status::kTrouble;
  try {
    status = body();
  } catch (const std::bad_alloc&) {
    Complain(program, "out of memory");
  } catch (const std::exception& error) {
    Complain(program, error.what());
  } catch (...) {
    Complain(program, "an unexpected failure");
  }
  return EndOutput(program, status);
}

}  // namespace vantole

/*
 * Reads a source file whole and replaces an output file in one step. Both functions report failure
 * by throwing SourceError with the path and the system's or zlib's reason.
 */
#include "build/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "build/source_error.h"

namespace vantole {

namespace {

struct GzClose {
  void operator()(gzFile file) const { gzclose(file); }
};

[[noreturn]] void FailWrite(const std::string& path, const std::string& temporary) {
  // The reason is copied first because unlink can overwrite errno. An empty `temporary` means
  // there is no file to remove.
  const std::string reason = std::strerror(errno);
  if (!temporary.empty()) ::unlink(temporary.c_str());
  throw SourceError(path + ": cannot write (" + reason + ")");
}

}  // namespace

std::string ReadSourceFile(const std::string& path) {
  // zlib reads a file that is not gzip data as it stands, so one path serves both kinds.
  errno = 0;
  const std::unique_ptr<gzFile_s, GzClose> file(gzopen(path.c_str(), "rb"));
  if (!file) {
    throw SourceError(path + ": cannot open (" + (errno ? std::strerror(errno) : "no memory") +
                      ")");
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const int got = gzread(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      int code = 0;
      // The message is put together while the file is still open, as gzerror's text belongs to it.
      throw SourceError(path + ": cannot read (" + gzerror(file.get(), &code) + ")");
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // Being in the same directory keeps the later rename within one file system. mkstemp fills in
  // the X's in place.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) FailWrite(path, "");
  std::size_t written = 0;
  // write may take fewer bytes than asked: if it takes 6 of 10, the next call starts at byte 6
  // with 4 left.
  while (written < bytes.size()) {
    const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      ::close(fd);
      FailWrite(path, temporary);
    }
    written += static_cast<std::size_t>(step);
  }
  // mkstemp makes the file private; a data file is for every user to read.
  if (::fchmod(fd, 0644) != 0 || ::close(fd) != 0) FailWrite(path, temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) FailWrite(path, temporary);
}

}  // namespace vantole

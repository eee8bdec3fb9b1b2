#include "build/source_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "build/source_error.h"

namespace vantole {

namespace {

struct GzClose {
  void operator()(gzFile file) const { gzclose(file); }
};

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
      throw SourceError(path + ": cannot read (" + gzerror(file.get(), &code) + ")");
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace vantole

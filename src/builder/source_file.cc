/*
 * Reads a whole file into memory through zlib under a size limit, and turns byte offsets into line
 * and column for messages. Failures to open, to read or to stay within the limit are thrown as
 * SourceError with the path in front, and the file handle is closed on those ways out too.
 */
#include "builder/source_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "builder/source_error.h"

namespace vantole {

namespace {

struct GzClose {
  void operator()(gzFile file) const { gzclose(file); }
};

std::string Mebibytes(std::size_t bytes) {
  return bytes % (1 << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                : std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadSourceFile(const std::string& path, std::size_t max_bytes) {
  // zlib reads a file that is not gzip data as it stands, so one path serves both kinds.
  errno = 0;
  // gzopen can fail for lack of memory without setting errno, hence the reset above and the "no
  // memory" wording below.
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
    // bytes never exceeds max_bytes, so the subtraction cannot wrap. Testing before the append
    // keeps that true, and a file of exactly max_bytes passes.
    if (static_cast<std::size_t>(got) > max_bytes - bytes.size()) {
      throw SourceError(path + ": larger than " + Mebibytes(max_bytes) +
                        (gzdirect(file.get()) ? "" : " once uncompressed") +
                        ", too large for this kind of source");
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::string PlaceOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t line_start = before.rfind('\n') + 1;  // 0 when there is no line end before
  return "line " + std::to_string(std::ranges::count(before, '\n') + 1) + ", column " +
         std::to_string(offset - line_start + 1);
}

}  // namespace vantole

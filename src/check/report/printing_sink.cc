/*
 * Writes rendered findings to the stream and flushes it each time; empty text does neither.
 */
#include "report/printing_sink.h"

namespace vantole {

void PrintingSink::Write(std::string_view rendered) {
  if (rendered.empty()) return;
  std::fwrite(rendered.data(), 1, rendered.size(), to_);
  std::fflush(to_);
}

}  // namespace vantole

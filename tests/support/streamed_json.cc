/*
 * Prints findings as JSON lines along two paths: a StreamChecker reading a descriptor into a
 * PrintingSink, and CheckDocument formatting each finding in a callback. Both name the file "t",
 * so the name makes no difference between the outputs.
 */
#include "support/streamed_json.h"

#include <cstdio>
#include <cstdlib>

#include "check/document_check.h"
#include "report/json_printer.h"
#include "report/printing_sink.h"
#include "support/fixture_index.h"

namespace vantole {

EvidenceIndex MakeStreamFixtureIndex() {
  return FixtureIndex({"mồ mả", "suy nghĩ", "sữa chua", "bản đồ", "mã số", "ngã ba"},
                      {"ăn ngay nói thẳng"});
}

const EvidenceIndex& StreamFixtureIndex() {
  // Built on the first call and shared by later ones.
  static const EvidenceIndex index = MakeStreamFixtureIndex();
  return index;
}

Streamed StreamJson(int descriptor, const StreamSettings& settings, const EvidenceIndex& index) {
  StreamChecker checker(index);
  return StreamJson(checker, descriptor, settings, {});
}

Streamed StreamJson(StreamChecker& checker, int descriptor, const StreamSettings& settings,
                    const OwnWords& own_words) {
  char* printed = nullptr;
  std::size_t printed_size = 0;
  std::FILE* out = open_memstream(&printed, &printed_size);
  const JsonPrinter printer;
  PrintingSink sink(printer, "t", out);
  const StreamOutcome outcome = checker.Check(descriptor, settings, own_words, sink);
  // Closing flushes the stream and settles printed and printed_size, so it must come before the
  // copy; the buffer is then ours to free.
  std::fclose(out);
  Streamed streamed{std::string(printed, printed_size), outcome};
  std::free(printed);
  return streamed;
}

std::string WholeJson(std::string_view text, const EvidenceIndex& index) {
  std::string out;
  CheckDocument(text, DocumentFormat::kText, index, {},
                [&](const LocatedFinding& located) { out += FormatFindingJson("t", located); });
  return out;
}

}  // namespace vantole

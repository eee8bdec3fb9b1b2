#include "check/chunk_check.h"

#include <algorithm>
#include <cstring>

#include "check/document/source_lines.h"
#include "scan/utf8_validation.h"

namespace vantole {

namespace {

// Past the last line end before `at` in `text`, or 0: the start of the line that holds `at`.
std::size_t LineStartOf(std::string_view text, std::size_t at) {
  const std::size_t end = text.substr(0, at).find_last_of("\r\n");
  return end == std::string_view::npos ? 0 : end + 1;
}

}  // namespace

ChunkChecked CheckChunk(const Chunk& chunk, std::unique_ptr<TextChecker> checker,
                        std::vector<PlacedSyllable> before,
                        const std::function<void(const LocatedFinding&)>& report) {
  const std::string_view text = chunk.text();
  // UTF-8 is checked as the text is scanned; a NUL byte, which no scan reads, by memchr.
  const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', text.size()));
  const std::size_t nul_at = nul ? static_cast<std::size_t>(nul - text.data()) : text.size();
  // A byte order mark is no part of the text.
  const std::size_t begin = chunk.start.offset == ByteOffset{} ? ByteOrderMarkSize(text) : 0;
  const std::size_t end = std::max(begin, nul ? LineStartOf(text, nul_at) : text.size());
  FindingPlacer placer(text, chunk.start, begin);
  placer.CarryIn(std::move(before));
  const ReportFinding placed = [&](const Finding& finding) { report(placer.Place(finding)); };
  std::optional<std::size_t> not_utf8;
  if (chunk.kind == ChunkKind::kSkipped) {
    not_utf8 = FindInvalidUtf8(text.substr(0, nul_at));
    if (!not_utf8) checker->BreakPhrase(placed);
  } else {
    not_utf8 =
        checker->Check(text.substr(begin, end - begin), chunk.start.offset.value + begin, placed);
    if (not_utf8) {
      *not_utf8 += begin;
    } else if (nul) {
      // The line of the NUL byte is not scanned: what comes before the NUL must be UTF-8 still.
      if (const std::optional<std::size_t> bad = FindInvalidUtf8(text.substr(end, nul_at - end))) {
        not_utf8 = end + *bad;
      }
    }
  }
  ChunkChecked checked;
  if (not_utf8 || nul) {
    checked.error = not_utf8 ? NotUtf8At(chunk.start.offset.value + *not_utf8)
                             : NulByteAt(chunk.start.offset.value + nul_at);
  } else if (chunk.followed) {
    CarriedPhrase carried;
    for (const WindowSyllable& waiting : checker->Unjudged()) {
      carried.placed.push_back(placer.CarryOut(waiting.line_offset + waiting.syllable.begin,
                                               waiting.line_offset + waiting.syllable.end));
    }
    carried.checker = std::move(checker);
    checked.carried = std::move(carried);
    return checked;
  }
  // The text or its phrase ends here.
  checker->Finish(placed);
  checked.spare = std::move(checker);
  return checked;
}

}  // namespace vantole

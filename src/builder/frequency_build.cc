/*
 * Adds the counts of running text and of programs' strings into one TextCounts, then adds the
 * compounds and turns the total into frequencies.
 */
#include "builder/frequency_build.h"

#include "builder/source_error.h"
#include "builder/source_file.h"
#include "builder/sources.h"
#include "builder/text_frequencies.h"
#include "scan/text_counts.h"
#include "scan/utf8_validation.h"

namespace vantole {

namespace {

std::string ReadUtf8(const std::string& path) {
  std::string text = ReadSourceFile(path, kMaxTextSourceBytes);
  // Checked over the whole file before any of it is counted, and the offset tells where to look.
  if (const std::optional<std::size_t> offset = FindInvalidUtf8(text)) {
    throw SourceError(path + ": not valid UTF-8 at byte offset " + std::to_string(*offset));
  }
  return text;
}

}  // namespace

TextFrequencies CountTextFiles(const std::vector<std::string>& text_paths,
                               const std::vector<std::string>& strings_paths,
                               const std::vector<std::string>& words, std::string sources) {
  TextCounts counts;
  for (const std::string& path : text_paths) CountText(ReadUtf8(path), counts);
  for (const std::string& path : strings_paths) {
    // Read and checked once, then counted repeatedly: with a weight of 2, a pair found three times
    // adds six.
    const std::string text = ReadUtf8(path);
    for (int k = 0; k < kStringsWeight; ++k) CountText(text, counts);
  }
  AddCompounds(words, counts);
  return ToFrequencies(counts, std::move(sources));
}

}  // namespace vantole

/*
 * Carries the sources through to the bytes of a data file. Fonts are read first, then the word
 * lists and definitions are merged and corrected; DataFileOf selects and encodes the content,
 * packs the heads into blocks and serializes the parts. DataFileOf touches no files itself, so it
 * also serves callers that already hold words and fonts.
 */
#include "builder/builder.h"

#include <algorithm>

#include "builder/content.h"
#include "builder/corrections.h"
#include "builder/font_section.h"
#include "builder/packing.h"
#include "builder/source_error.h"
#include "dict/data_file_writer.h"

namespace vantole {

namespace {

struct SourceWords {
  std::vector<std::string> words;
  std::vector<DefinedWord> definitions;
};

// Merges all lists in the order given, without removing duplicates at this stage.
SourceWords ReadCorrectedWords(const BuildSources& sources) {
  SourceWords read;
  for (const std::string& path : sources.word_lists) {
    std::vector<std::string> list = ReadWordList(path);
    read.words.insert(read.words.end(), std::make_move_iterator(list.begin()),
                      std::make_move_iterator(list.end()));
  }
  for (const std::string& path : sources.definitions) {
    std::vector<DefinedWord> defined = ReadDefinitions(path);
    read.definitions.insert(read.definitions.end(), std::make_move_iterator(defined.begin()),
                            std::make_move_iterator(defined.end()));
  }
  // Corrections wait until every list and definition is in, so they act on the merged whole; each
  // file sees the result of the ones before it.
  for (const std::string& path : sources.corrections) {
    ApplyCorrections(ReadCorrections(path), read.words, read.definitions);
  }
  return read;
}

}  // namespace

std::string DataFileOf(const std::vector<std::string>& words,
                       const std::vector<DefinedWord>& definitions,
                       std::vector<std::uint8_t> font14, std::vector<std::uint8_t> font16) {
  // Held in a variable because its parts go separate ways: the heads are checked and packed, the
  // rhymes moved into the file parts.
  CodedContent coded = EncodeContent(SelectContent(words, definitions));
  // A dictionary without words loads and finds nothing: the sources were surely not the ones meant.
  if (std::ranges::all_of(coded.heads,
                          [](const HeadEntries& head) { return head.entries.empty(); })) {
    // Also reached when there are no heads at all, since all_of is true for an empty range.
    throw SourceError("the sources hold no word with a hỏi or ngã syllable: no dictionary written");
  }
  DataFileParts parts{std::move(font14), std::move(font16), std::move(coded.rhymes),
                      PackBlocks(coded.heads)};
  // Content beyond the format's limits is reported as a SourceError, so callers meet the same
  // error type as for an unfit source.
  try {
    return SerializeDataFile(parts);
  } catch (const DataFileLimitError& error) {
    throw SourceError(error.what());
  }
}

std::vector<std::string> CorrectedWords(const BuildSources& sources) {
  BuildSources words_only = sources;
  // Clearing the copy's definitions keeps those files from being opened, while the corrections
  // still run, against an empty definition list.
  words_only.definitions.clear();
  return ReadCorrectedWords(words_only).words;
}

std::string BuildDataFile(const BuildSources& sources) {
  // Both fonts are built before any word list is read, so an unusable font ends the build early.
  std::vector<std::uint8_t> font14 =
      BuildFontSection(ReadPsfFont(sources.font14), kShortFontLines, sources.font14);
  std::vector<std::uint8_t> font16 =
      BuildFontSection(ReadPsfFont(sources.font16), kTallFontLines, sources.font16);
  const auto [words, definitions] = ReadCorrectedWords(sources);
  return DataFileOf(words, definitions, std::move(font14), std::move(font16));
}

}  // namespace vantole

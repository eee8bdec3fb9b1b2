/*
 * Turns the source files into the bytes of a data file. Words and definitions are read and
 * corrected, selected into content, coded as syllables and packed into blocks, then serialized
 * with the fonts and the rhymes. CorrectedWords runs the same reading for the words alone.
 */
#include "data/build.h"

#include "data/content.h"
#include "data/corrections.h"
#include "data/data_file_writer.h"
#include "data/font_section.h"
#include "data/sources.h"

namespace vantole {

namespace {

struct SourceWords {
  std::vector<std::string> words;
  std::vector<DefinedWord> definitions;
};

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
  // Corrections wait until all lists are read, so that they reach a word whichever file it came
  // from. Several correction files work in the order given, each on what the one before left.
  for (const std::string& path : sources.corrections) {
    ApplyCorrections(ReadCorrections(path), read.words, read.definitions);
  }
  return read;
}

}  // namespace

std::vector<std::string> CorrectedWords(const BuildSources& sources) {
  BuildSources words_only = sources;
  // Cleared in a copy, since the caller's sources stay as they are.
  words_only.definitions.clear();
  return ReadCorrectedWords(words_only).words;
}

std::string BuildDataFile(const BuildSources& sources) {
  DataFileParts parts;
  parts.font14 = BuildFontSection(ReadPsfFont(sources.font14), 14, sources.font14);
  parts.font16 = BuildFontSection(ReadPsfFont(sources.font16), 16, sources.font16);
  auto [words, definitions] = ReadCorrectedWords(sources);
  CodedContent coded = EncodeContent(SelectContent(words, definitions));
  parts.rhymes = std::move(coded.rhymes);
  parts.blocks = PackBlocks(coded.heads);
  return SerializeDataFile(parts);
}

}  // namespace vantole

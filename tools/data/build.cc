#include "data/build.h"

#include "data/content.h"
#include "data/data_file_writer.h"
#include "data/font_section.h"
#include "data/sources.h"

namespace vantole {

std::string BuildDataFile(const BuildSources& sources) {
  DataFileParts parts;
  parts.font14 = BuildFontSection(ReadPsfFont(sources.font14), 14, sources.font14);
  parts.font16 = BuildFontSection(ReadPsfFont(sources.font16), 16, sources.font16);
  std::vector<std::string> words;
  for (const std::string& path : sources.word_lists) {
    std::vector<std::string> list = ReadWordList(path);
    words.insert(words.end(), std::make_move_iterator(list.begin()),
                 std::make_move_iterator(list.end()));
  }
  std::vector<DefinedWord> definitions;
  for (const std::string& path : sources.definitions) {
    std::vector<DefinedWord> defined = ReadDefinitions(path);
    definitions.insert(definitions.end(), std::make_move_iterator(defined.begin()),
                       std::make_move_iterator(defined.end()));
  }
  CodedContent coded = EncodeContent(SelectContent(words, definitions));
  parts.rhymes = std::move(coded.rhymes);
  parts.blocks = PackBlocks(coded.heads);
  return SerializeDataFile(parts);
}

}  // namespace vantole

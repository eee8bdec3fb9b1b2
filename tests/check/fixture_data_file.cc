/*
 * Builds the bytes of a complete data file in memory from a list of words: they are selected,
 * encoded and packed into blocks, then serialized beside zero-filled fonts of full size.
 */
#include "fixture_data_file.h"

#include "data/coded_content.h"
#include "data/content.h"
#include "data/data_file_writer.h"
#include "data/packing.h"

namespace vantole {

std::string FixtureDataFile(const std::vector<std::string>& words) {
  CodedContent coded = EncodeContent(SelectContent(words, {}));
  DataFileParts parts;
  parts.font14.assign(kFont14Bytes, 0);
  parts.font16.assign(kFont16Bytes, 0);
  parts.rhymes = std::move(coded.rhymes);
  parts.blocks = PackBlocks(coded.heads);
  return SerializeDataFile(parts);
}

}  // namespace vantole

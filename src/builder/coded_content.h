// The content as the data file holds it: the rhyme table of every syllable used, and each head's
// entries as syllable codes.
#pragma once

#include <vector>

#include "builder/content.h"
#include "dict/data_file_writer.h"

namespace vantole {

struct HeadEntries {
  Text head;
  std::vector<DataEntry> entries;  // phrases, glosses, HeadFirst lists, then the HeadLast list
};

struct CodedContent {
  std::vector<Text> rhymes;  // in plain byte order
  std::vector<HeadEntries> heads;
};

// SourceError when the syllables need more rhymes than a code can number.
CodedContent EncodeContent(const Content& content);

}  // namespace vantole

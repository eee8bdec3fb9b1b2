// The content as the data file holds it: the rhyme table of every syllable used, and each head's
// entries as syllable codes.
#pragma once

#include <vector>

#include "data/content.h"
#include "dict/dictionary.h"
#include "dict/entry.h"

namespace vantole {

struct DataEntry {
  EntryKind kind;
  SyllableCode head;
  std::vector<SyllableCode> listed;  // at most kMaxListedCount
  friend bool operator==(const DataEntry&, const DataEntry&) = default;
};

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

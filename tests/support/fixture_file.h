// Data files for tests, written by the data file's writer from rhymes, blocks and entries, then
// with any count or size changed to a wrong value on purpose.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dict/data_file_writer.h"
#include "dict/dictionary.h"

namespace vantole {

struct FixtureBlock {
  std::string key_letter;  // one letter, UTF-8
  std::vector<DataEntry> entries = {};
  std::string extra = {};                         // bytes after the entries, inside the block
  std::optional<std::uint16_t> stated_size = {};  // written in place of the true size
};

struct FixtureFile {
  std::vector<std::string> rhymes = {};  // UTF-8, written in this order
  std::vector<FixtureBlock> blocks = {};
  std::optional<std::int16_t> stated_rhyme_count = {};
  std::optional<std::uint16_t> stated_text_size = {};
  std::optional<std::uint8_t> stated_block_count = {};
  std::string trailing = {};  // after the last block

  // The code of a UTF-8 syllable whose rhyme is in `rhymes`, its index being its place there.
  SyllableCode CodeOf(std::string_view syllable) const;
  DataEntry EntryOf(EntryKind kind, std::string_view head,
                    std::initializer_list<std::string_view> listed = {}) const;
};

// The dictionary of the worked example of lả, in which every kind of entry is found: block "l"
// holds, in order, a phrase (mềm mại lả), an entry of lá, the glosses (yếu) and (ngả nghiêng),
// the compounds lả lơi and lả lướt, and ẻo lả and mệt lả; block "m" an entry each of mả and mã;
// block "r" rũ's compounds rũ rượi and rũ lả. The twin lã has no entry.
FixtureFile WorkedExampleFile();

// Word scripts that a run types at the worked example to take every path of the lookup: marked
// words with and without entries, a word without a mark, and the empty word.
const std::vector<std::string>& WorkedExampleLookups();

// UTF-8 rhymes sorted in the byte order of their DisplayCharset codes.
std::vector<std::string> ByteOrder(std::vector<std::string> rhymes);

// The whole file: two font sections of zeros, the rhyme section, the block section, the rest.
std::string FixtureBytes(const FixtureFile& file);
// The file after its fonts: the rhyme section, the block section, the rest.
std::string SectionBytes(const FixtureFile& file);

// The dictionary of the file's rhyme and block sections, loaded as start-up loads them; throws
// std::invalid_argument when the loader finds damage.
Dictionary LoadFixture(const FixtureFile& file);

// The fixture dictionaries by the names that whole-screen cases give them: "empty" (both fonts,
// no rhymes, no blocks: a file that starts, and in which no word is found) and
// "worked_example". nullopt for any other name.
std::optional<std::string> NamedDataFile(std::string_view name);

}  // namespace vantole

/*
 * Builds a three-block data file with phrases, glosses and compounds in both directions, and lists
 * the word scripts to type at it.
 */
#include "small_dictionary.h"

#include "tests/dict/fixture_file.h"

namespace vantole {

std::string SmallDataFile() {
  FixtureFile file{.rhymes = ByteOrder({"a", "ã", "ả", "ơi", "ướt", "ẻo", "ệt", "ềm", "ại", "ũ"})};
  // The rhymes must be in `file` before this, because EntryOf turns syllables into codes with
  // them. A new syllable may need a new rhyme above: mềm uses ềm, ma uses a.
  file.blocks = {
      {.key_letter = "l",
       .entries = {file.EntryOf(EntryKind::kPhrase, "lả", {"mềm", "mại"}),
                   file.EntryOf(EntryKind::kGloss, "lả", {"mệt"}),
                   file.EntryOf(EntryKind::kHeadFirst, "lả", {"lơi", "lướt"}),
                   file.EntryOf(EntryKind::kHeadLast, "lả", {"ẻo", "mệt"})}},
      {.key_letter = "m",
       .entries = {file.EntryOf(EntryKind::kHeadFirst, "mả", {"ma"}),
                   file.EntryOf(EntryKind::kGloss, "mã", {"ma"})}},
      {.key_letter = "r", .entries = {file.EntryOf(EntryKind::kHeadFirst, "rũ", {"lả"})}},
  };
  return FixtureBytes(file);
}

const std::vector<std::string>& SmallDataLookups() {
  static const std::vector<std::string> lookups = {"la?<Enter> ", "ma~<Enter> ", "ru~<Enter> ",
                                                   "ma<Enter> ", "<Enter> "};
  return lookups;
}

}  // namespace vantole

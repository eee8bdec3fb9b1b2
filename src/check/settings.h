// The settings of a check, from the sources that give them: which tone placement wins, and how
// the lists of own words join.
#pragma once

#include <optional>

#include "check/word_list.h"
#include "text/tone_placement.h"

namespace vantole {

// What one source says: the spellings never to report, and the placement whose other form is
// reported (none: neither is).
struct Settings {
  OwnWords words;
  std::optional<TonePlacement> tone_placement;
};

// A check's sources, in the order in which their tone placements win; nullptr: the source is
// not there.
struct SettingsSources {
  const Settings* client = nullptr;        // the editor's, to the language server
  const Settings* command_line = nullptr;  // --tone-placement; --words and the user's list
  const Settings* project = nullptr;       // the checked file's .vantole
};

// What a check runs with: the first tone placement given, and the words of every source.
class EffectiveSettings {
 public:
  // Refers to the words of `sources`, which must outlive it: a list is copied only when another
  // holds words too.
  explicit EffectiveSettings(const SettingsSources& sources);

  const OwnWords& own_words() const { return only_words_ ? *only_words_ : joined_words_; }
  std::optional<TonePlacement> tone_placement() const { return tone_placement_; }

 private:
  const OwnWords* only_words_ = nullptr;  // the one source's list, when no other has any
  OwnWords joined_words_;
  std::optional<TonePlacement> tone_placement_;
};

}  // namespace vantole

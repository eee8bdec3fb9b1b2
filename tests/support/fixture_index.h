// A small hand-made dictionary index for the checker's tests.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/evidence_index.h"
#include "check/text_frequency_index.h"

namespace vantole {

// An index whose compounds are the two-syllable `compounds` and whose phrases are the
// `phrases` (each UTF-8, syllables parted by blanks), with the reference text `text`; every
// syllable gets a code of its own.
EvidenceIndex FixtureIndex(std::initializer_list<std::string_view> compounds,
                           std::initializer_list<std::string_view> phrases = {},
                           TextFrequencyIndex text = {});
// The same for compounds made at run time.
EvidenceIndex FixtureIndex(std::span<const std::string> compounds,
                           std::initializer_list<std::string_view> phrases = {},
                           TextFrequencyIndex text = {});

// The counts of the running text `utf8` (one phrase a line) and the two-syllable words among
// `words`, as the companion frequency file would give them.
TextFrequencyIndex FixtureText(std::string_view utf8, const std::vector<std::string>& words = {});

}  // namespace vantole

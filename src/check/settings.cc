/*
 * Joins up to three sources of settings: the first tone placement in order of precedence wins,
 * while the word lists are united.
 */
#include "check/settings.h"

namespace vantole {

EffectiveSettings::EffectiveSettings(const SettingsSources& sources) {
  const Settings* const by_precedence[] = {sources.client, sources.command_line, sources.project};
  std::size_t with_words = 0;
  for (const Settings* source : by_precedence) {
    if (source == nullptr) continue;
    if (!tone_placement_) tone_placement_ = source->tone_placement;
    if (source->words.empty()) continue;
    ++with_words;
    only_words_ = &source->words;
  }
  if (with_words < 2) return;
  // The loop left the last non-empty list here; own_words() would return it alone instead of the
  // joined words.
  only_words_ = nullptr;
  for (const Settings* source : by_precedence) {
    if (source != nullptr) joined_words_.insert(source->words.begin(), source->words.end());
  }
}

}  // namespace vantole

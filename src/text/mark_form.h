// The ways a text writes a letter's marks in Unicode, so that a fix writes a syllable as the text
// around it has it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

enum class MarkForm {
  kComposed,    // each letter one precomposed character (NFC)
  kDecomposed,  // each letter its base and its combining marks (NFD)
  // The letter with its vowel mark precomposed, its tone mark combining after it, as some
  // keyboards write.
  kToneApart,
};

// `word`, precomposed UTF-8, with its marks in `form`.
std::string InMarkForm(std::string_view word, MarkForm form);

// The form in which `bytes` write `word` (precomposed UTF-8); nullopt when they are other bytes,
// or the same letters with their marks in another order.
std::optional<MarkForm> MarkFormOf(std::string_view bytes, std::string_view word);

}  // namespace vantole

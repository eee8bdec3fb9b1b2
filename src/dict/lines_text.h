// A lookup's lines as vantole-lookup prints them: UTF-8 text, a line each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "dict/bulk_memory.h"
#include "dict/dictionary.h"
#include "dict/node_arena.h"
#include "dict/text_chunks.h"
#include "dict/word_hash.h"
#include "text/text.h"

namespace vantole {

// The lookups of one dictionary as text, both placements of a tone taken as one word, each line
// in UTF-8 without its trailing blanks and ended by "\n", written as the lines are left. Each
// form's part is kept for the form's next time: a form met again, as the twin of a word looked
// up before is, is not listed again, and a word's lookup is the kept parts of its two forms.
class LookupText {
 public:
  // A word's lookup: the two pieces of kept text that it prints one after the other.
  using Printed = std::array<TextChunks::Piece, 2>;

  explicit LookupText(const Dictionary& dictionary)
      : dictionary_(dictionary), nodes_(memory_), forms_(FormsAllocator(nodes_)), parts_(memory_) {}

  // Where the parts and the forms' nodes are kept, for other stores of the same run to share.
  BulkMemory& memory() { return memory_; }

  // The lines of the lookup of `word`, the empty ones at the start and the end left out.
  Printed Of(TextView word);
  std::string_view operator[](const TextChunks::Piece& piece) const { return parts_[piece]; }
  // The piece with a line end before it, where the kept text has one there, as a marked form's
  // part does: the empty line that sets a lookup apart from the one before is then no piece of
  // its own.
  std::optional<TextChunks::Piece> WithLineEndBefore(const TextChunks::Piece& piece) const {
    return parts_.WithCharacterBefore(piece, '\n');
  }

  // Appends the lines of the lookup of `word`.
  void Append(TextView word, std::string& text) {
    for (const TextChunks::Piece& piece : Of(word)) text += parts_[piece];
  }

 private:
  // The form's part: a line end, then its entries or the message that it has none.
  TextChunks::Piece Form(TextView form);

  using FormsAllocator = NodeAllocator<std::pair<const Text, TextChunks::Piece>>;

  const Dictionary& dictionary_;
  BulkMemory memory_;
  NodeArena nodes_;
  std::unordered_map<Text, TextChunks::Piece, WordHash, std::equal_to<>, FormsAllocator> forms_;
  TextChunks parts_;
};

}  // namespace vantole

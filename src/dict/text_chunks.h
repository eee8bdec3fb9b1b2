// Texts kept one after another in chunks of memory of their own, each found again by its Piece.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dict/bulk_memory.h"
#include "text/text.h"

namespace vantole {

// A store that grew by copying would touch each page twice, and a page touched the first time
// costs a process more than a lookup: a chunk of 64 KiB is never moved, so that a text stays where
// it was put, and can be handed to a write later as it lies.
class TextChunks {
 public:
  explicit TextChunks(BulkMemory& memory) : memory_(memory) {}

  struct Piece {
    std::uint32_t chunk;
    std::uint32_t begin;
    std::size_t size;
  };

  // Adds what write(std::string& text) appends to an empty text.
  template <typename Write>
  Piece Add(Write&& write) {
    written_.clear();
    write(written_);
    if (chunks_.empty() || used_ + written_.size() > kChunkBytes) {
      // Not cleared: a page is touched when a text is put on it. A longer text has one of its own.
      chunks_.push_back(static_cast<char*>(memory_.Take(std::max(kChunkBytes, written_.size()))));
      used_ = 0;
    }
    std::memcpy(chunks_.back() + used_, written_.data(), written_.size());
    const Piece piece{static_cast<std::uint32_t>(chunks_.size() - 1),
                      static_cast<std::uint32_t>(used_), written_.size()};
    used_ += written_.size();
    return piece;
  }

  std::string_view operator[](const Piece& piece) const {
    return {chunks_[piece.chunk] + piece.begin, piece.size};
  }
  // The piece and the character before it in its chunk, when that is `character`.
  std::optional<Piece> WithCharacterBefore(const Piece& piece, char character) const {
    if (piece.begin == 0 || chunks_[piece.chunk][piece.begin - 1] != character) return std::nullopt;
    return Piece{piece.chunk, piece.begin - 1, piece.size + 1};
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

  BulkMemory& memory_;  // the chunks, freed together with it
  std::vector<char*> chunks_;
  std::size_t used_ = 0;  // of the last chunk
  std::string written_;   // each text as it is written, before it is put in a chunk
};

}  // namespace vantole

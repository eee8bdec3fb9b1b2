// Texts kept one after another in chunks of memory of their own, each found again by its Piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/text.h"

namespace vantole {

// A store that grew by copying would touch each page twice, and a page touched the first time
// costs a process more than a lookup: a chunk is never moved, and is closed once it holds 64 KiB.
class TextChunks {
 public:
  struct Piece {
    std::uint32_t chunk;
    std::uint32_t begin;
    std::size_t size;
  };

  // Adds what write(std::string& chunk) appends to the end of the chunk.
  template <typename Write>
  Piece Add(Write&& write) {
    if (chunks_.empty() || chunks_.back().size() >= kChunkBytes) {
      // Room for one more text that runs over; a longer one moves its chunk alone.
      chunks_.emplace_back().reserve(kChunkBytes * 2);
    }
    std::string& chunk = chunks_.back();
    const std::size_t begin = chunk.size();
    write(chunk);
    return {static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(begin),
            chunk.size() - begin};
  }

  std::string_view operator[](const Piece& piece) const {
    return std::string_view(chunks_[piece.chunk]).substr(piece.begin, piece.size);
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

  std::vector<std::string> chunks_;
};

}  // namespace vantole

// The entries of a block, decoded here and nowhere else.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "dict/dictionary.h"

namespace vantole {

enum class EntryKind : std::uint8_t { kPhrase = 0, kGloss = 1, kHeadFirst = 2, kHeadLast = 3 };

// An entry as the walk finds it in its block (see data_file_format.h).
struct Entry {
  std::size_t offset;  // of the header, from the block's first byte (0)
  EntryKind kind;
  SyllableCode head;
  std::span<const std::uint8_t> listed;  // the listed codes' bytes, read only when asked for

  int Count() const { return static_cast<int>(listed.size() / 2); }
  SyllableCode Listed(int index) const {
    const std::size_t at = static_cast<std::size_t>(index) * 2;
    return BigEndian16(listed[at], listed[at + 1]);
  }
};

// Calls visit(entry) for each entry of the block in order, and returns where the walk stopped:
// the block's size when its entries fill it, otherwise the offset of the entry that would run
// past its end, which is not read.
template <typename Visit>
std::size_t ForEachEntry(const EntryBlock& block, Visit&& visit) {
  const std::span<const std::uint8_t> bytes =
      std::span(block.bytes).first(std::min<std::size_t>(block.size, block.bytes.size()));
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kEntryHeadBytes) return at;
    const std::uint8_t header = bytes[at];
    const std::size_t listed_bytes = static_cast<std::size_t>(header & 0x3F) * 2;
    if (bytes.size() - at - kEntryHeadBytes < listed_bytes) return at;
    visit(Entry{at, static_cast<EntryKind>(header >> 6), BigEndian16(bytes[at + 1], bytes[at + 2]),
                bytes.subspan(at + kEntryHeadBytes, listed_bytes)});
    at += kEntryHeadBytes + listed_bytes;
  }
  return at;
}

}  // namespace vantole

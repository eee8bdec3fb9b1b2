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

// The entry whose header lies at `offset` in `bytes`, which hold all of it.
inline Entry EntryAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  const std::size_t listed_bytes = static_cast<std::size_t>(bytes[offset] & 0x3F) * 2;
  return Entry{offset, static_cast<EntryKind>(bytes[offset] >> 6),
               BigEndian16(bytes[offset + 1], bytes[offset + 2]),
               bytes.subspan(offset + kEntryHeadBytes, listed_bytes)};
}

// An entry that a walk of its block has met.
inline Entry EntryAt(const EntryBlock& block, EntryPlace place) {
  return EntryAt(block.bytes, place.offset);
}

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
    const std::size_t listed_bytes = static_cast<std::size_t>(bytes[at] & 0x3F) * 2;
    if (bytes.size() - at - kEntryHeadBytes < listed_bytes) return at;
    visit(EntryAt(bytes, at));
    at += kEntryHeadBytes + listed_bytes;
  }
  return at;
}

}  // namespace vantole

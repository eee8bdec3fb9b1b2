#include "dict/load.h"

#include <array>
#include <bitset>

#include "dict/entry.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

struct Unreadable {};

// The exact reads of counts and sizes: a file that ends inside one cannot be read.
std::uint16_t ReadLittleEndian16(const ByteReads& read) {
  std::array<std::uint8_t, 2> bytes;
  if (read(bytes) != bytes.size()) throw Unreadable{};
  return LittleEndian16(bytes[0], bytes[1]);
}

std::uint8_t ReadByte(const ByteReads& read) {
  std::array<std::uint8_t, 1> byte;
  if (read(byte) != byte.size()) throw Unreadable{};
  return byte[0];
}

// The reads of text and block bytes: a file that ends inside them is damaged, as it says how
// much it holds.
std::size_t ReadUpTo(const ByteReads& read, std::vector<std::uint8_t>& bytes) {
  const std::optional<std::size_t> delivered = read(bytes);
  if (!delivered) throw Unreadable{};
  return *delivered;
}

std::string CutShort(std::size_t delivered, std::size_t stated) {
  return "cut short, " + std::to_string(delivered) + " of its " + std::to_string(stated) +
         " bytes in the file";
}

// Sets the references to the rhymes; the rhymes must fill the text exactly.
Damage IndexRhymes(RhymeTable& rhymes) {
  std::size_t at = 0;
  for (int i = 1; i <= rhymes.count; ++i) {
    if (at >= rhymes.text.size() || rhymes.text[at] >= rhymes.text.size() - at) {
      return "rhyme " + std::to_string(i) + ", byte " + std::to_string(at + 1) +
             ": rhyme runs past the end of the rhyme text";
    }
    rhymes.offsets.push_back(static_cast<std::uint16_t>(at));
    at += rhymes.text[at] + 1u;
  }
  if (at != rhymes.text.size()) {
    return "rhyme section, byte " + std::to_string(at + 1) + ": " +
           std::to_string(rhymes.text.size() - at) + " bytes after the last rhyme";
  }
  return std::nullopt;
}

Damage LoadRhymeTable(const ByteReads& read, RhymeTable& rhymes) {
  rhymes.count = static_cast<std::int16_t>(ReadLittleEndian16(read));
  if (rhymes.count < 0 || rhymes.count > kMaxRhymeCount) {
    return "rhyme section: rhyme count " + std::to_string(rhymes.count) + " is outside 0 to " +
           std::to_string(kMaxRhymeCount);
  }
  rhymes.text.assign(ReadLittleEndian16(read), 0);
  const std::size_t delivered = ReadUpTo(read, rhymes.text);
  if (delivered != rhymes.text.size()) {
    return "rhyme section: rhyme text " + CutShort(delivered, rhymes.text.size());
  }
  rhymes.offsets.reserve(static_cast<std::size_t>(rhymes.count));
  return IndexRhymes(rhymes);
}

Damage LoadBlocks(const ByteReads& read, BlockTable& blocks) {
  blocks.count = ReadByte(read);
  if (blocks.count > kBlockSlots) {
    return "block section: block count " + std::to_string(blocks.count) + " is above " +
           std::to_string(kBlockSlots);
  }
  for (EntryBlock& block : Blocks(blocks)) {
    const std::string place = "block " + std::to_string(&block - blocks.slots.data() + 1);
    block.key_letter = ReadByte(read);
    block.size = ReadLittleEndian16(read);
    if (block.size > kMaxBlockSize) {
      return place + ": size " + std::to_string(block.size) + " is above " +
             std::to_string(kMaxBlockSize);
    }
    block.bytes.assign(block.size, 0);
    const std::size_t delivered = ReadUpTo(read, block.bytes);
    if (delivered != block.size) return place + ": " + CutShort(delivered, block.size);
  }
  return std::nullopt;
}

Damage FindRhymeDamage(const RhymeTable& rhymes) {
  for (int i = 2; i <= RhymeCount(rhymes); ++i) {
    // The binary search needs every rhyme after the one before it.
    const std::strong_ordering order = CompareBytes(Rhyme(rhymes, i - 1), Rhyme(rhymes, i));
    if (order == 0) {
      return "rhyme " + std::to_string(i) + ": the same as rhyme " + std::to_string(i - 1);
    }
    if (order > 0) {
      return "rhyme " + std::to_string(i) + ": not after rhyme " + std::to_string(i - 1) +
             " in byte order";
    }
  }
  return std::nullopt;
}

// RhymeTable::firsts, for rhymes in order.
void IndexRhymesByFirstByte(RhymeTable& rhymes) {
  const int count = RhymeCount(rhymes);
  rhymes.firsts.assign(258, 0);
  int index = 1;
  for (std::size_t key = 0; key < rhymes.firsts.size(); ++key) {
    while (index <= count && FirstByteKey(Rhyme(rhymes, index)) < key) ++index;
    rhymes.firsts[key] = static_cast<std::uint16_t>(index);
  }
}

// The codes that the entry being indexed has named so far, so that a list is indexed once for
// each code it names: a set of every code, emptied again after each entry. A search of the codes
// before each one would cost the square of a long list's length.
using NamedCodes = std::bitset<std::size_t{1} << 16>;

std::string BlockPlace(std::uint8_t block_index, std::size_t offset) {
  return "block " + std::to_string(block_index + 1) + ", byte " + std::to_string(offset + 1);
}

// Kept out of the walk, which meets it at most once a block.
[[gnu::cold]] std::string BadCodeDamage(std::uint8_t block_index, std::size_t offset,
                                        SyllableCode code, int rhyme_count) {
  return BlockPlace(block_index, offset) + ": code " + std::to_string(code) + " has rhyme index " +
         std::to_string(RhymeIndexOf(code)) + ", not in the rhyme table (" +
         std::to_string(rhyme_count) + " rhymes)";
}

// Checks every code of the block and adds the places of the good ones to the index.
Damage FindBlockDamage(const EntryBlock& block, std::uint8_t block_index, int rhyme_count,
                       NamedCodes& named, EntryIndexBuilder& entry_index) {
  Damage damage;
  const auto check = [&](SyllableCode code, std::size_t offset) {
    const int index = RhymeIndexOf(code);
    if (index >= 1 && index <= rhyme_count) [[likely]]
      return true;
    if (!damage) damage = BadCodeDamage(block_index, offset, code, rhyme_count);
    return false;
  };
  const std::size_t end = ForEachEntry(block, [&](const Entry& entry) {
    const EntryPlace at{block_index, static_cast<std::uint16_t>(entry.offset)};
    if (check(entry.head, entry.offset + 1)) entry_index.AddHeaded(entry.head, at);
    for (int i = 0; i < entry.Count(); ++i) {
      const SyllableCode listed = entry.Listed(i);
      if (check(listed, entry.offset + kEntryHeadBytes + static_cast<std::size_t>(i) * 2) &&
          entry.kind == EntryKind::kHeadFirst && !named[listed]) {
        named.set(listed);
        entry_index.AddCompoundList(listed, at);
      }
    }
    if (entry.kind == EntryKind::kHeadFirst) {
      for (int i = 0; i < entry.Count(); ++i) named.reset(entry.Listed(i));
    }
  });
  if (damage) return damage;
  if (end != block.size) {
    return BlockPlace(block_index, end) + ": entry runs past the end of the block";
  }
  return std::nullopt;
}

// The checks of the contents that need no file: rhyme order and the entries of every block, whose
// walk also makes the dictionary's index of the entries when nothing is damaged. The rhyme
// references must lie inside the rhyme text, as the loader leaves them.
Damage FindDamageAndIndex(Dictionary& dictionary) {
  if (auto damage = FindRhymeDamage(dictionary.rhymes)) return damage;
  IndexRhymesByFirstByte(dictionary.rhymes);
  const int rhyme_count = RhymeCount(dictionary.rhymes);
  EntryIndexBuilder index;
  std::size_t block_bytes = 0;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) block_bytes += block.size;
  // An entry takes its header's bytes at least, and each code it lists two more.
  index.Reserve(block_bytes / kEntryHeadBytes, block_bytes / 2);
  std::uint8_t block_index = 0;
  NamedCodes named;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    if (auto damage = FindBlockDamage(block, block_index++, rhyme_count, named, index)) {
      return damage;
    }
  }
  dictionary.index = index.Finish(rhyme_count);
  return std::nullopt;
}

}  // namespace

LoadResult ReadDictionary(const ByteReads& read, Dictionary& dictionary) {
  try {
    Damage damage = LoadRhymeTable(read, dictionary.rhymes);
    if (!damage) damage = LoadBlocks(read, dictionary.blocks);
    if (!damage) damage = FindDamageAndIndex(dictionary);
    if (damage) return LoadResult::Damaged(std::move(*damage));
    return {};
  } catch (const Unreadable&) {
    return LoadResult::Unreadable();
  }
}

}  // namespace vantole

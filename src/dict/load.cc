#include "dict/load.h"

#include <array>

#include "dict/entry.h"
#include "dict/syllable.h"

namespace vantole {

namespace {

struct Unreadable {};

// The exact reads of counts and sizes: a file that ends inside one cannot be read.
std::uint16_t ReadLittleEndian16(DosFile& file) {
  std::array<std::uint8_t, 2> bytes;
  if (ReadAvailable(file, bytes) != bytes.size()) throw Unreadable{};
  return LittleEndian16(bytes[0], bytes[1]);
}

std::uint8_t ReadByte(DosFile& file) {
  std::array<std::uint8_t, 1> byte;
  if (ReadAvailable(file, byte) != byte.size()) throw Unreadable{};
  return byte[0];
}

// The reads of text and block bytes: a file that ends inside them is damaged, as it says how
// much it holds.
std::size_t ReadUpTo(DosFile& file, std::vector<std::uint8_t>& bytes) {
  const std::optional<std::size_t> delivered = ReadAvailable(file, bytes);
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

Damage LoadRhymeTable(DosFile& file, RhymeTable& rhymes) {
  rhymes.count = static_cast<std::int16_t>(ReadLittleEndian16(file));
  if (rhymes.count < 0 || rhymes.count > kMaxRhymeCount) {
    return "rhyme section: rhyme count " + std::to_string(rhymes.count) + " is outside 0 to " +
           std::to_string(kMaxRhymeCount);
  }
  rhymes.text.assign(ReadLittleEndian16(file), 0);
  const std::size_t delivered = ReadUpTo(file, rhymes.text);
  if (delivered != rhymes.text.size()) {
    return "rhyme section: rhyme text " + CutShort(delivered, rhymes.text.size());
  }
  rhymes.offsets.reserve(static_cast<std::size_t>(rhymes.count));
  return IndexRhymes(rhymes);
}

Damage LoadBlocks(DosFile& file, BlockTable& blocks) {
  blocks.count = ReadByte(file);
  if (blocks.count > kBlockSlots) {
    return "block section: block count " + std::to_string(blocks.count) + " is above " +
           std::to_string(kBlockSlots);
  }
  for (EntryBlock& block : Blocks(blocks)) {
    const std::string place = "block " + std::to_string(&block - blocks.slots.data() + 1);
    block.key_letter = ReadByte(file);
    block.size = ReadLittleEndian16(file);
    if (block.size > kMaxBlockSize) {
      return place + ": size " + std::to_string(block.size) + " is above " +
             std::to_string(kMaxBlockSize);
    }
    block.bytes.assign(block.size, 0);
    const std::size_t delivered = ReadUpTo(file, block.bytes);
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

Damage FindBlockDamage(const EntryBlock& block, int number, int rhyme_count) {
  const std::string place = "block " + std::to_string(number) + ", byte ";
  Damage damage;
  const auto check = [&](SyllableCode code, std::size_t offset) {
    const int index = RhymeIndexOf(code);
    if (damage || (index >= 1 && index <= rhyme_count)) return;
    damage = place + std::to_string(offset + 1) + ": code " + std::to_string(code) +
             " has rhyme index " + std::to_string(index) + ", not in the rhyme table (" +
             std::to_string(rhyme_count) + " rhymes)";
  };
  const std::size_t end = ForEachEntry(block, [&](const Entry& entry) {
    check(entry.head, entry.offset + 1);
    for (int i = 0; i < entry.Count(); ++i) {
      check(entry.Listed(i), entry.offset + kEntryHeadBytes + static_cast<std::size_t>(i) * 2);
    }
  });
  if (damage) return damage;
  if (end != block.size) {
    return place + std::to_string(end + 1) + ": entry runs past the end of the block";
  }
  return std::nullopt;
}

// The checks of the contents that need no file: rhyme order and the entries of every block. The
// rhyme references must lie inside the rhyme text, as the loader leaves them.
Damage FindDamage(const Dictionary& dictionary) {
  if (auto damage = FindRhymeDamage(dictionary.rhymes)) return damage;
  int number = 0;
  for (const EntryBlock& block : Blocks(dictionary.blocks)) {
    if (auto damage = FindBlockDamage(block, ++number, RhymeCount(dictionary.rhymes))) {
      return damage;
    }
  }
  return std::nullopt;
}

}  // namespace

LoadResult ReadDictionary(DosFile& file, Dictionary& dictionary) {
  try {
    Damage damage = LoadRhymeTable(file, dictionary.rhymes);
    if (!damage) damage = LoadBlocks(file, dictionary.blocks);
    if (!damage) damage = FindDamage(dictionary);
    if (damage) return LoadResult::Damaged(std::move(*damage));
    return {};
  } catch (const Unreadable&) {
    return LoadResult::Unreadable();
  }
}

}  // namespace vantole

#include "dict/load.h"

#include <array>

#include "console/adapter.h"
#include "console/refusal.h"
#include "dict/damage.h"

namespace vantole {

namespace {

std::uint16_t ReadLittleEndian16(DosFile& file) {
  std::array<std::uint8_t, 2> bytes;
  ReadExact(file, bytes);
  return LittleEndian16(bytes[0], bytes[1]);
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

}  // namespace

Damage LoadRhymeTable(DosFile& file, RhymeTable& rhymes) {
  rhymes.count = static_cast<std::int16_t>(ReadLittleEndian16(file));
  if (rhymes.count < 0 || rhymes.count > kMaxRhymeCount) {
    return "rhyme section: rhyme count " + std::to_string(rhymes.count) + " is outside 0 to " +
           std::to_string(kMaxRhymeCount);
  }
  rhymes.text.assign(ReadLittleEndian16(file), 0);
  const std::size_t delivered = ReadTolerant(file, rhymes.text);
  if (delivered != rhymes.text.size()) {
    return "rhyme section: rhyme text " + CutShort(delivered, rhymes.text.size());
  }
  rhymes.offsets.reserve(static_cast<std::size_t>(rhymes.count));
  return IndexRhymes(rhymes);
}

Damage LoadBlocks(DosFile& file, BlockTable& blocks) {
  const auto damage = [&](std::string line) {
    CloseFile(file);
    return Damage(std::move(line));
  };
  std::array<std::uint8_t, 1> count;
  ReadExact(file, count);
  blocks.count = count[0];
  if (blocks.count > kBlockSlots) {
    return damage("block section: block count " + std::to_string(blocks.count) + " is above " +
                  std::to_string(kBlockSlots));
  }
  for (EntryBlock& block : Blocks(blocks)) {
    const std::string place = "block " + std::to_string(&block - blocks.slots.data() + 1);
    std::array<std::uint8_t, 1> key_letter;
    ReadExact(file, key_letter);
    block.key_letter = key_letter[0];
    block.size = ReadLittleEndian16(file);
    if (block.size > kMaxBlockSize) {
      return damage(place + ": size " + std::to_string(block.size) + " is above " +
                    std::to_string(kMaxBlockSize));
    }
    block.bytes.assign(block.size, 0);
    const std::size_t delivered = ReadTolerant(file, block.bytes);
    if (delivered != block.size) return damage(place + ": " + CutShort(delivered, block.size));
  }
  CloseFile(file);
  return std::nullopt;
}

Damage ReadDictionary(DosFile& file, Dictionary& dictionary) {
  if (Damage damage = LoadRhymeTable(file, dictionary.rhymes)) {
    CloseFile(file);
    return damage;
  }
  if (Damage damage = LoadBlocks(file, dictionary.blocks)) return damage;
  return FindDamageAndIndex(dictionary);
}

void LoadDictionary(DosFile& file, Dictionary& dictionary) {
  const Damage damage = ReadDictionary(file, dictionary);
  if (!damage) return;
  // The damage line is plain ASCII, the same bytes on the screen and in the report.
  const std::string message = "Damaged data file \"vantole.dat\": " + *damage;
  Beep(400);
  RefuseToStart(message);
}

}  // namespace vantole

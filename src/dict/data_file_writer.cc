/*
 * Builds the whole data file in memory, in file order: both fonts, the rhyme section, then the
 * blocks. Each count or size is checked before it is narrowed to its field, so an oversized part
 * throws instead of being cut to a wrong number. Since the bytes are returned only at the end, a
 * failure leaves the caller no partial file.
 */
#include "dict/data_file_writer.h"

namespace vantole {

namespace {

void Check(bool fits, const std::string& what) {
  if (!fits) throw DataFileLimitError("the data does not fit the format: " + what);
}

std::string BlockBytes(const DataBlock& block) {
  std::string bytes;
  for (const DataEntry& entry : block.entries) bytes += EntryBytes(entry);
  Check(bytes.size() <= kMaxBlockSize, "a block of " + std::to_string(bytes.size()) + " bytes");
  return bytes;
}

}  // namespace

// Must agree with the length of what EntryBytes makes: an entry with two listed codes takes 3 + 4
// = 7 bytes.
std::size_t EntrySize(const DataEntry& entry) {
  return kEntryHeadBytes + 2 * entry.listed.size();
}

std::string EntryBytes(const DataEntry& entry) {
  Check(entry.listed.size() <= kMaxListedCount,
        "an entry lists more than " + std::to_string(kMaxListedCount) + " codes");
  std::string bytes;
  // The kind fills the top two bits and the count the lower six: kind 2 with 5 codes gives 0x85.
  // The check above keeps a larger count from spilling into the kind.
  bytes += static_cast<char>(static_cast<unsigned>(entry.kind) << 6 | entry.listed.size());
  AppendBigEndian16(bytes, entry.head);
  for (const SyllableCode code : entry.listed) AppendBigEndian16(bytes, code);
  return bytes;
}

std::string SerializeDataFile(const DataFileParts& parts) {
  Check(parts.font14.size() == kFont14Bytes && parts.font16.size() == kFont16Bytes,
        "fonts of the wrong size");
  Check(parts.rhymes.size() <= kMaxRhymeCount, std::to_string(parts.rhymes.size()) + " rhymes");
  Check(parts.blocks.size() <= kBlockSlots, std::to_string(parts.blocks.size()) + " blocks");
  // Gathered ahead of the output because its size is written before it. The length bytes count
  // towards that size, so a rhyme of two letters adds three.
  std::string rhyme_text;
  for (const Text& rhyme : parts.rhymes) {
    Check(rhyme.size() <= kMaxRhymeLetters,
          "a rhyme of more than " + std::to_string(kMaxRhymeLetters) + " letters");
    rhyme_text += static_cast<char>(rhyme.size());
    rhyme_text += rhyme;
  }
  Check(rhyme_text.size() <= kMaxRhymeTextBytes,
        "a rhyme text of more than " + std::to_string(kMaxRhymeTextBytes) + " bytes");

  std::string out(parts.font14.begin(), parts.font14.end());
  out.append(parts.font16.begin(), parts.font16.end());
  AppendLittleEndian16(out, parts.rhymes.size());
  AppendLittleEndian16(out, rhyme_text.size());
  out += rhyme_text;
  out += static_cast<char>(parts.blocks.size());
  for (const DataBlock& block : parts.blocks) {
    const std::string bytes = BlockBytes(block);
    out += static_cast<char>(block.key_letter);
    AppendLittleEndian16(out, bytes.size());
    out += bytes;
  }
  return out;
}

}  // namespace vantole

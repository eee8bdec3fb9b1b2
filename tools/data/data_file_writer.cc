/*
 * Lays out the fonts, the rhymes and the packed blocks as one byte string, and writes byte strings
 * to disk through a temporary file. Lengths are checked before they go into their fixed-width
 * fields, because a cut-off length would make a reader misplace all that follows it. Both halves
 * report failure as a SourceError.
 */
#include "data/data_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/source_error.h"

namespace vantole {

namespace {

// Counts and lengths have the low byte first: 300, or 0x012C, becomes 2C 01.
void PutLittle16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

// Syllable codes have the high byte first, unlike the lengths: 0x1234 becomes 12 34.
void PutBig16(std::string& out, SyllableCode value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

void Check(bool fits, const std::string& what) {
  if (!fits) throw SourceError("the data does not fit the format: " + what);
}

std::string BlockBytes(const PackedBlock& block) {
  std::string bytes;
  for (const DataEntry& entry : block.entries) {
    Check(entry.listed.size() <= kMaxListedCount, "an entry lists more than 63 codes");
    // One byte holds the kind in its top two bits and the number of listed codes in the lower six:
    // kind 2 with 3 codes gives 0x83. A larger count would spill into the kind. With the head and
    // the codes at two bytes each, that entry takes 9 bytes.
    bytes += static_cast<char>(static_cast<unsigned>(entry.kind) << 6 | entry.listed.size());
    PutBig16(bytes, entry.head);
    for (const SyllableCode code : entry.listed) PutBig16(bytes, code);
  }
  Check(bytes.size() <= kMaxBlockSize, "a block of " + std::to_string(bytes.size()) + " bytes");
  return bytes;
}

[[noreturn]] void FailWrite(const std::string& path, const std::string& temporary) {
  // Taken first, since unlink may change errno.
  const std::string reason = std::strerror(errno);
  if (!temporary.empty()) ::unlink(temporary.c_str());
  throw SourceError(path + ": cannot write (" + reason + ")");
}

}  // namespace

std::string SerializeDataFile(const DataFileParts& parts) {
  Check(parts.font14.size() == kFont14Bytes && parts.font16.size() == kFont16Bytes,
        "fonts of the wrong size");
  Check(parts.rhymes.size() <= kMaxRhymeCount, std::to_string(parts.rhymes.size()) + " rhymes");
  Check(parts.blocks.size() <= kBlockSlots, std::to_string(parts.blocks.size()) + " blocks");
  std::string rhyme_text;
  for (const Text& rhyme : parts.rhymes) {
    // The length goes before the letters in a single byte.
    Check(rhyme.size() <= 255, "a rhyme of more than 255 letters");
    rhyme_text += static_cast<char>(rhyme.size());
    rhyme_text += rhyme;
  }
  Check(rhyme_text.size() <= 0xFFFF, "a rhyme text of more than 65535 bytes");

  std::string out(parts.font14.begin(), parts.font14.end());
  out.append(parts.font16.begin(), parts.font16.end());
  PutLittle16(out, parts.rhymes.size());
  PutLittle16(out, rhyme_text.size());
  out += rhyme_text;
  out += static_cast<char>(parts.blocks.size());
  for (const PackedBlock& block : parts.blocks) {
    const std::string bytes = BlockBytes(block);
    out += static_cast<char>(block.key_letter);
    PutLittle16(out, bytes.size());
    out += bytes;
  }
  return out;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temporary = path + ".XXXXXX";
  // mkstemp puts the real name in place of the X's, so from here on temporary names the file to
  // rename or remove.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) FailWrite(path, "");
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than it is offered, so the loop goes on from where the last step
    // ended.
    const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      ::close(fd);
      FailWrite(path, temporary);
    }
    written += static_cast<std::size_t>(step);
  }
  // mkstemp makes the file private; a data file is for every user to read.
  if (::fchmod(fd, 0644) != 0 || ::close(fd) != 0) FailWrite(path, temporary);
  // Until this step path still names the old file, whole; being in the same directory lets the
  // rename replace it in one step.
  if (::rename(temporary.c_str(), path.c_str()) != 0) FailWrite(path, temporary);
}

}  // namespace vantole

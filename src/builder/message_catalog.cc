#include "builder/message_catalog.h"

#include <cstdint>

#include "builder/source_error.h"

namespace vantole {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// Magic, revision, the number of strings, the offsets of the two tables, the hash table's size
// and offset: seven 32-bit words.
constexpr std::size_t kHeaderBytes = 28;
// A table entry: a string's length (its ending NUL not counted) and its offset.
constexpr std::size_t kEntryBytes = 8;

class CatalogReader {
 public:
  CatalogReader(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {
    if (bytes_.size() < kHeaderBytes) Fail("too short for a message catalog");
    if (Word(0) != kMagic) {
      big_endian_ = true;
      if (Word(0) != kMagic) Fail("not a message catalog (no .mo magic number)");
    }
    // Revisions 0 and 1 share the tables read here; a later major revision may not.
    if (Word(4) >> 16 > 1) Fail("a message catalog of unknown revision " + std::to_string(Word(4)));
  }

  std::uint32_t Count() const { return Word(8); }

  // The table at the header's word `at`, checked to lie within the file.
  std::size_t Table(std::size_t at) const {
    const std::size_t offset = Word(at);
    if (offset > bytes_.size() || (bytes_.size() - offset) / kEntryBytes < Count()) {
      Fail("its string table at " + std::to_string(offset) + " runs past its end");
    }
    return offset;
  }

  // The string of entry `index` of the table at `table`.
  std::string_view String(std::size_t table, std::uint32_t index) const {
    const std::size_t entry = table + std::size_t{index} * kEntryBytes;
    const std::size_t length = Word(entry);
    const std::size_t offset = Word(entry + 4);
    if (offset > bytes_.size() || bytes_.size() - offset < length) {
      Fail("string " + std::to_string(index) + " at " + std::to_string(offset) +
           " runs past its end");
    }
    return bytes_.substr(offset, length);
  }

 private:
  std::uint32_t Word(std::size_t at) const {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[at + (big_endian_ ? i : 3 - i)]);
      word = word << 8 | byte;
    }
    return word;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw SourceError(name_ + ": " + what); }

  std::string_view bytes_;
  const std::string& name_;
  bool big_endian_ = false;
};

}  // namespace

std::vector<std::string> ReadCatalogTranslations(std::string_view bytes, const std::string& name) {
  const CatalogReader reader(bytes, name);
  const std::size_t originals = reader.Table(12);
  const std::size_t translations = reader.Table(16);
  std::vector<std::string> out;
  for (std::uint32_t i = 0; i < reader.Count(); ++i) {
    const std::string_view original = reader.String(originals, i);
    std::string_view translation = reader.String(translations, i);
    if (original.empty()) continue;
    // The plural forms follow each other, each ended by a NUL.
    while (true) {
      const std::size_t end = translation.find('\0');
      out.emplace_back(translation.substr(0, end));
      if (end == std::string_view::npos) break;
      translation.remove_prefix(end + 1);
    }
  }
  return out;
}

}  // namespace vantole

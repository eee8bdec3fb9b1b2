// A small valid data file, cut at every length and with every byte set to 0x00 and to 0xFF: each
// variant starts, or is refused with its message, or ends with run-time error 100.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dict/data_file_format.h"
#include "robust/run_outcome.h"
#include "support/fixture_file.h"

namespace vantole {

void PrintTo(AdapterKind adapter, std::ostream* out) {
  *out << (adapter == AdapterKind::kVga ? "Vga" : "Ega");
}

namespace {

// A field of the file and whether the loader reads it exactly, so that a file ending inside it is
// a read error, or tolerantly, so that it is damage that the loader reports.
struct Field {
  std::size_t start;
  std::size_t end;
  bool exact;
};

std::size_t LittleEndianAt(const std::string& bytes, std::size_t at) {
  return LittleEndian16(static_cast<std::uint8_t>(bytes[at]),
                        static_cast<std::uint8_t>(bytes[at + 1]));
}

// The fields after the fonts, as the format lays them out.
std::vector<Field> FieldsAfterFonts(const std::string& bytes) {
  std::vector<Field> fields;
  std::size_t at = kFontSectionsBytes;
  const auto add = [&](std::size_t size, bool exact) {
    fields.push_back({at, at + size, exact});
    at += size;
  };
  add(4, true);
  add(LittleEndianAt(bytes, kFontSectionsBytes + 2), false);
  const int block_count = static_cast<std::uint8_t>(bytes[at]);
  add(1, true);
  for (int block = 0; block < block_count; ++block) {
    const std::size_t size = LittleEndianAt(bytes, at + 1);
    add(3, true);
    add(size, false);
  }
  return fields;
}

Outcome ExpectedForLength(AdapterKind adapter, const std::string& bytes, std::size_t length) {
  const std::size_t font_needed = adapter == AdapterKind::kVga ? kFontSectionsBytes : kFont14Bytes;
  if (length < font_needed) return Outcome::kFontRefused;
  if (length < kFontSectionsBytes) return Outcome::kReadError;
  for (const Field& field : FieldsAfterFonts(bytes)) {
    if (length < field.end) return field.exact ? Outcome::kReadError : Outcome::kDamageRefused;
  }
  return Outcome::kRan;
}

std::string Keys() {
  std::string keys;
  for (const std::string& lookup : WorkedExampleLookups()) keys += lookup;
  return keys + "<F10>";
}

// Failures of one sweep, a few of them shown in full.
class Findings {
 public:
  void Add(const std::string& variant, const RunResult& result) {
    ++count_;
    if (count_ <= 10) shown_ += variant + ": " + Describe(result) + "\n";
  }
  void Check() const { EXPECT_EQ(count_, 0) << shown_; }

 private:
  int count_ = 0;
  std::string shown_;
};

class DamagedFile : public testing::TestWithParam<AdapterKind> {};

TEST_P(DamagedFile, CutAtEveryLengthEndsAsTheFormatSays) {
  const std::string data = FixtureBytes(WorkedExampleFile());
  Findings findings;
  for (std::size_t length = 0; length <= data.size(); ++length) {
    const RunResult result = RunProgram(GetParam(), data.substr(0, length), Keys());
    if (Classify(result) != ExpectedForLength(GetParam(), data, length)) {
      findings.Add("cut to " + std::to_string(length) + " bytes", result);
    }
  }
  findings.Check();
}

TEST_P(DamagedFile, EveryByteSetTo00OrFFStartsOrIsRefused) {
  const std::string data = FixtureBytes(WorkedExampleFile());
  Findings findings;
  int ran = 0;
  for (std::size_t at = 0; at < data.size(); ++at) {
    for (const char value : {'\x00', '\xFF'}) {
      std::string variant = data;
      variant[at] = value;
      const RunResult result = RunProgram(GetParam(), variant, Keys());
      const Outcome outcome = Classify(result);
      ran += outcome == Outcome::kRan;
      // Glyphs are never checked: a font byte changes how a letter looks, nothing else.
      const bool fine =
          at < kFontSectionsBytes ? outcome == Outcome::kRan : outcome != Outcome::kOther;
      if (!fine) {
        findings.Add("byte " + std::to_string(at) + " set to " +
                         std::to_string(static_cast<std::uint8_t>(value)),
                     result);
      }
    }
  }
  findings.Check();
  // Some damage after the fonts is harmless (a gloss code pointing at another rhyme): the sweep
  // must not be refusing everything.
  EXPECT_GT(ran, 2 * static_cast<int>(kFontSectionsBytes));
}

std::string AdapterName(const testing::TestParamInfo<AdapterKind>& adapter) {
  return testing::PrintToString(adapter.param);
}

INSTANTIATE_TEST_SUITE_P(Adapters, DamagedFile,
                         testing::Values(AdapterKind::kVga, AdapterKind::kEga), AdapterName);

}  // namespace
}  // namespace vantole

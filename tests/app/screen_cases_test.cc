// Whole-program cases written as data: each file of screens/ gives the keys and what the screen
// shows when the keys have run out (or the program has ended).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "support/fixture_file.h"
#include "support/test_machine.h"

namespace vantole {
namespace {

struct ScreenCase {
  std::string name;
  std::string keys;
  std::string data = "empty";  // a named fixture dictionary, or "none" for no data file
  std::string adapter = "vga";
  std::optional<int> exit_code;  // none: the program is still waiting for a key
  std::vector<Tone> tones;
  // Tells a case without a tones line, where sounds are ignored, from one with an empty tones
  // line, which demands silence.
  bool check_tones = false;
  std::string screen;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<Tone> ParseTones(std::istringstream words) {
  std::vector<Tone> tones;
  for (std::string tone; words >> tone;) {
    // "400x50" splits into the pair 400 and 50.
    const std::size_t x = tone.find('x');
    tones.push_back({std::stoi(tone.substr(0, x)), std::stoi(tone.substr(x + 1))});
  }
  return tones;
}

ScreenCase ReadCase(const std::filesystem::path& path) {
  ScreenCase c;
  c.name = path.stem().string();
  std::ifstream in(path);
  std::string line;
  // Fields come in any order up to the line "---"; whatever follows is the screen, taken line by
  // line with a newline put after each.
  while (std::getline(in, line) && line != "---") {
    const std::size_t colon = line.find(':');
    const std::string field = line.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    // Just the one character after the colon goes, normally a space: "keys: ma?" gives "ma?", and
    // further spaces stay part of the value. The empty check is needed because substr(1) throws on
    // an empty string.
    const std::string trimmed = value.empty() ? value : value.substr(1);
    if (field == "keys") c.keys = trimmed;
    if (field == "data") c.data = trimmed;
    if (field == "adapter") c.adapter = trimmed;
    if (field == "exit") c.exit_code = std::stoi(trimmed);
    // The comma joins both assignments into the one statement that the if governs.
    if (field == "tones") c.tones = ParseTones(std::istringstream(trimmed)), c.check_tones = true;
  }
  while (std::getline(in, line)) c.screen += line + "\n";
  return c;
}

std::vector<ScreenCase> AllCases() {
  std::vector<ScreenCase> cases;
  for (const auto& entry : std::filesystem::directory_iterator(VANTOLE_SCREEN_CASES)) {
    if (entry.path().extension() == ".txt") cases.push_back(ReadCase(entry.path()));
  }
  // directory_iterator gives files in no set order; sorting by name keeps the order of the tests
  // steady.
  std::sort(cases.begin(), cases.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return cases;
}

AdapterKind Adapter(const std::string& name) {
  if (name == "ega") return AdapterKind::kEga;
  if (name == "none") return AdapterKind::kNone;
  return AdapterKind::kVga;
}

class ScreenCases : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCases, ShowTheExpectedScreen) {
  const ScreenCase& c = GetParam();
  TestMachine machine(Adapter(c.adapter));
  if (c.data != "none") {
    const std::optional<std::string> data = NamedDataFile(c.data);
    // Stops the case here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(data) << "no fixture dictionary named " << c.data;
    machine.AddFile("vantole.dat", *data);
  }
  machine.Type(c.keys);
  const RunResult result = machine.Run(ProgramEntry);
  EXPECT_EQ(machine.ScreenText(), c.screen);
  if (c.exit_code) {
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exit_code, *c.exit_code);
  } else {
    EXPECT_FALSE(result.ended) << "exit code " << result.exit_code << ": " << result.report;
  }
  if (c.check_tones) {
    EXPECT_EQ(machine.Tones(), c.tones);
  }
  // Keys left over mean the program stopped reading before the script was through, even if the
  // screen happens to match.
  EXPECT_EQ(machine.KeysLeft(), 0u);
}

// The file's stem becomes the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenCases, testing::ValuesIn(AllCases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vantole

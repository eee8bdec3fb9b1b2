// Tests of gathering the running text that the companion frequency file is counted from.
#include "builder/running_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "builder/source_error.h"
#include "support/temp_dir.h"

namespace vantole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(RunningText, TakesDefinitionsAndExamplesInFileOrderAndSplitsThem) {
  const std::string json = R"({"mả": [{"definition": "mộ\nnơi chôn", "example": "mồ mả~mả tổ",)"
                           R"( "other": "x", "n": {"example": "deep"}}],)"
                           R"( "mã": [{"example": "mã số", "definition": 5}]})";
  EXPECT_THAT(DefinitionsText(json, "d.json"),
              ElementsAre("mộ", "nơi chôn", "mồ mả", "mả tổ", "mã số"));
  EXPECT_THAT([] { DefinitionsText(R"({"mả": {"definition": "mộ"}})", "d.json"); },
              ThrowsMessage<SourceError>(HasSubstr("d.json: line 1, column ")));
}

TEST(RunningText, ReadsTheLanguagePacksStringFilesInPathOrder) {
  const TempDir dir;
  std::filesystem::create_directories(std::filesystem::path(dir.path()) / "b");
  dir.Write("b/z.ftl", "a = Lưu tệp\n");
  dir.Write("a.properties", "k=Mở tệp\n");
  dir.Write("notes.txt", "not a string file\n");
  EXPECT_EQ(JoinDistinctLines(LanguagePackText(dir.path())), "Mở tệp\nLưu tệp\n");
  EXPECT_THROW(LanguagePackText(dir.path() + "/missing"), SourceError);
}

TEST(RunningText, KeepsEachLineOnceWithoutBlanksAtItsEnds) {
  EXPECT_EQ(JoinDistinctLines({" mồ mả ", "", "mồ mả", "hai\ndòng", "mã số\t"}), "mồ mả\nmã số\n");
}

}  // namespace
}  // namespace vantole

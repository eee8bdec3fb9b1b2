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
  // In this raw string \n is a JSON escape, which splits the definition in two, as ~ splits the
  // examples. The nested example and the definition that is a number are passed over.
  const std::string json = R"({"mả": [{"definition": "mộ\nnơi chôn", "example": "mồ mả~mả tổ",)"
                           R"( "other": "x", "n": {"example": "deep"}}],)"
                           R"( "mã": [{"example": "mã số", "definition": 5}]})";
  EXPECT_THAT(DefinitionsText(json, "d.json"),
              ElementsAre("mộ", "nơi chôn", "mồ mả", "mả tổ", "mã số"));
  // A word's senses must be an array, so a lone object is refused with its place.
  EXPECT_THAT([] { DefinitionsText(R"({"mả": {"definition": "mộ"}})", "d.json"); },
              ThrowsMessage<SourceError>(HasSubstr("d.json: line 1, column ")));
}

TEST(RunningText, ReadsTheLanguagePacksStringFilesInPathOrderEachASource) {
  const TempDir dir;
  std::filesystem::create_directories(std::filesystem::path(dir.path()) / "l10n/b");
  // Written in the reverse of path order, so that the order of the result must come from sorting.
  dir.Write("l10n/b/z.ftl", "a = Lưu tệp\n");
  dir.Write("l10n/a.properties", "k=Mở tệp\n");
  dir.Write("l10n/notes.txt", "not a string file\n");
  // The slash at the end must not cost the sources their "l10n/" prefix.
  const std::vector<SourceText> sources = LanguagePackText(dir.File("l10n/"));
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].name, "l10n/a.properties");
  EXPECT_THAT(sources[0].lines, ElementsAre("Mở tệp"));
  EXPECT_EQ(sources[1].name, "l10n/b/z.ftl");
  EXPECT_THROW(LanguagePackText(dir.path() + "/missing"), SourceError);
}

// The catalog's length, 63, is given because a plain literal would end at its first NUL. Its
// tables stand at 28 and 36 and its strings at 44 and 49; the translation takes 13 bytes and a
// NUL, which makes 63.
TEST(RunningText, ReadsEveryMessageCatalogLineByLineAndRefusesADamagedOne) {
  const TempDir dir;
  std::filesystem::create_directories(std::filesystem::path(dir.path()) / "catalogs/tar");
  // A catalog of one translation, "_Lưu %s\nxong", as msgfmt writes it.
  const std::string catalog(
      "\xde\x12\x04\x95\0\0\0\0\1\0\0\0\x1c\0\0\0\x24\0\0\0\0\0\0\0\0\0\0\0"
      "\4\0\0\0\x2c\0\0\0\x0d\0\0\0\x31\0\0\0"
      "Save\0_L\xc6\xb0u %s\nxong\0",
      63);
  dir.Write("catalogs/tar/tar.mo", catalog);
  dir.Write("catalogs/tar/README", "not a catalog");
  const std::vector<SourceText> sources = CatalogText(dir.File("catalogs"));
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].name, "catalogs/tar/tar.mo");
  // Two blanks stay after "Lưu", the written one and the one left for %s: trimming is left to
  // JoinDistinctLines.
  EXPECT_THAT(sources[0].lines, ElementsAre("Lưu  ", "xong"));
  // Forty bytes hold the header, the originals' table and half of the translation's entry. The
  // good tar.mo beside it does not save the call.
  dir.Write("catalogs/tar/z.mo", catalog.substr(0, 40));
  EXPECT_THAT([&dir] { CatalogText(dir.File("catalogs")); },
              ThrowsMessage<SourceError>(HasSubstr("catalogs/tar/z.mo: ")));
}

TEST(RunningText, KeepsEachLineOnceUnderItsFirstSourceWithoutBlanksAtItsEnds) {
  // An empty line and one with a line break inside are left out, and a line is compared after
  // trimming, so " mồ mả " and "mồ mả" are one.
  const RunningText joined = JoinDistinctLines({{"d.json", {" mồ mả ", "", "mồ mả", "hai\ndòng"}},
                                                {"l10n/a.ftl", {"mã số\t", "mồ mả"}},
                                                {"catalogs/x.mo", {"mồ mả"}}});
  EXPECT_EQ(joined.text, "mồ mả\nmã số\n");
  EXPECT_EQ(joined.line_sources, "1 d.json\n1 l10n/a.ftl\n0 catalogs/x.mo\n");
  // The ends count bytes: "mồ mả" takes 9 and its line end 1, "mã số" 8 and 1. A source that adds
  // nothing repeats the end before it.
  EXPECT_THAT(joined.source_ends, ElementsAre(10, 19, 19));  // where vantole-data text cuts
}

}  // namespace
}  // namespace vantole

// Only a locale that names a character set other than UTF-8 gets the note.
#include "text/utf8_locale.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/temp_dir.h"

namespace vantole {
namespace {

// A Latin-1 locale of its own, made in a temporary folder that LOCPATH points to.
class Utf8Locale : public testing::Test {
 protected:
  void SetUp() override {
    const std::string make =
        "localedef -i en_US -f ISO-8859-1 '" + folder_.File("en_US.ISO-8859-1") + "' 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef (Debian's locales) is needed";
    setenv("LOCPATH", folder_.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LOCPATH");
    unsetenv("LC_ALL");
  }

  const TempDir folder_;
};

TEST_F(Utf8Locale, NamesTheOtherCharacterSetAndLeavesTheLocaleAlone) {
  setenv("LC_ALL", "en_US.ISO-8859-1", 1);
  EXPECT_EQ(NonUtf8Charset(), "ISO-8859-1");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  testing::internal::CaptureStderr();
  NoteNonUtf8Locale("vantole-check");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantole-check: reads and writes UTF-8, not the locale's ISO-8859-1\n");
}

TEST_F(Utf8Locale, SaysNothingForUtf8OrNoLocaleChosen) {
  for (const char* locale : {"C.UTF-8", "C", "POSIX", "xx_NOWHERE.ISO-8859-1"}) {
    SCOPED_TRACE(locale);
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(NonUtf8Charset(), std::nullopt);
  }
}

}  // namespace
}  // namespace vantole

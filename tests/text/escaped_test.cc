#include "text/escaped.h"

#include <gtest/gtest.h>

#include <string>

namespace vantole {
namespace {

TEST(DiffQuotedName, QuotesOnlyTheNamesThatPatchWouldMisreadBare) {
  const struct {
    std::string name;
    std::string written;
  } cases[] = {
      {"sp/my file.txt", "sp/my file.txt"},
      {"Mồ mả.txt", "Mồ mả.txt"},
      {"a\tb\nc", "\"a\\tb\\nc\""},
      {"a\\b\"c", "\"a\\\\b\\\"c\""},
      // Three digits each, so that a digit after one is not taken into it.
      {"z\3771", "\"z\\3771\""},
      {"a\x1b\u0085", "\"a\\033\\302\\205\""},
      {" a", "\" a\""},
      {"a ", "\"a \""},
  };
  for (const auto& c : cases) EXPECT_EQ(DiffQuotedName(c.name), c.written) << c.name;
}

}  // namespace
}  // namespace vantole

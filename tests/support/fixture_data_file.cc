/*
 * Calls the builder's own DataFileOf in memory, so a test needs no definitions or real fonts.
 */
#include "support/fixture_data_file.h"

#include "builder/builder.h"
#include "dict/data_file_format.h"

namespace vantole {

std::string FixtureDataFile(const std::vector<std::string>& words) {
  return DataFileOf(words, {}, std::vector<std::uint8_t>(kFont14Bytes),
                    std::vector<std::uint8_t>(kFont16Bytes));
}

}  // namespace vantole

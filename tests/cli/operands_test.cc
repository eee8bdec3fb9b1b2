// The operands that the command line takes out before CLI11 reads the options: the same words
// in the same order as CLI11's own reading gives, and CLI11's reading wherever it differs.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantole {
namespace {

struct Read {
  std::optional<int> status;
  std::vector<std::string> operands;
  std::optional<std::string> data;
  bool json = false;
  friend bool operator==(const Read&, const Read&) = default;
};

// The lookup's options, read with the operands declared or as CLI11 reads them all.
Read ReadArguments(std::vector<std::string> arguments, bool operands_apart) {
  CommandLine command_line("test", "", "");
  Read read;
  command_line.app().add_option("--data", read.data);
  command_line.app().add_flag("--json", read.json);
  if (operands_apart) {
    command_line.AddOperands("words", read.operands, "");
  } else {
    command_line.app().add_option("words", read.operands, "");
  }
  arguments.insert(arguments.begin(), "test");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  read.status = command_line.Parse(static_cast<int>(argv.size()), argv.data());
  return read;
}

TEST(Operands, AreTheWordsThatCliElevenReadsInTheirOrder) {
  const std::vector<std::vector<std::string>> cases = {
      {"mả", "--data", "f", "mã"},
      {"--data=f", "mả", "--json", "mã", "-"},
      {"--data", "-", "mả"},       // a value that looks like standard input
      {"--data", "--json", "mả"},  // the value, whatever it is
      {"mả", "--", "--json", "-5", "--data"},
      {"-5", "mả"},      // a negative number is an operand to CLI11
      {"[mả,mã]", "x"},  // and a bracketed list two of them
      {"--json=false", "mả", "", "-"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const Read apart = ReadArguments(arguments, true);
    EXPECT_EQ(apart, ReadArguments(arguments, false));
    EXPECT_EQ(apart.status, std::nullopt);
  }
  const Read read = ReadArguments({"mả", "--data", "f", "--", "--json", "-"}, true);
  EXPECT_EQ(read.operands, (std::vector<std::string>{"mả", "--json", "-"}));
  EXPECT_EQ(read.data, "f");
  EXPECT_FALSE(read.json);
}

TEST(Operands, LeaveUsageErrorsToCliEleven) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"mả", "--frob"}, {"-x", "mả"}, {"mả", "--data"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_EQ(ReadArguments(arguments, true).status, 2);
  }
}

}  // namespace
}  // namespace vantole

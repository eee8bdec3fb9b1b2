#include "cli/help_format.h"

#include <vector>

#include "cli/wrapped_text.h"

namespace vantole {

namespace {

constexpr std::size_t kWidth = 80;
// Where the second column begins, as in the GNU tools' help.
constexpr std::size_t kDescriptionColumn = 29;

// A row of two columns: `name` indented by two, `description` wrapped beside it, or below it
// when the name leaves it no room.
std::string Row(const std::string& name, const std::string& description) {
  std::string row = "  " + name;
  const std::size_t columns = 2 + Columns(name);
  if (columns + 2 > kDescriptionColumn) {
    row += '\n';
    row.append(kDescriptionColumn, ' ');
  } else {
    row.append(kDescriptionColumn - columns, ' ');
  }
  return row + Wrapped(description, kDescriptionColumn, kDescriptionColumn, kWidth) + '\n';
}

// "-j, --jobs=N" or "    --data=FILE": the short name in a column of its own. A flag that
// takes a value only after "=" names it as its type does: "--color[=auto|always|never]".
std::string OptionName(const CLI::Option& option) {
  const std::vector<std::string>& short_names = option.get_snames();
  const std::vector<std::string>& long_names = option.get_lnames();
  std::string name = short_names.empty() ? "    " : "-" + short_names.front();
  if (!long_names.empty()) name += (short_names.empty() ? "--" : ", --") + long_names.front();
  if (option.get_items_expected_max() > 0) {
    name += (long_names.empty() ? " " : "=") + option.get_type_name();
  } else {
    name += option.get_type_name();
  }
  return name;
}

// "[FILE]" for an operand that may be left out, "FILE..." for one that may be repeated.
std::string OperandUsage(const CLI::Option& operand) {
  const std::string repeated = operand.get_items_expected_max() > 1 ? "..." : "";
  return operand.get_required() ? operand.get_type_name() + repeated
                                : "[" + operand.get_type_name() + "]" + repeated;
}

bool Shown(const CLI::Option* option) {
  return !option->get_group().empty();
}

}  // namespace

std::string HelpFormat::make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const {
  const std::vector<const CLI::App*> commands =
      app->get_subcommands([](const CLI::App* command) { return !command->get_group().empty(); });
  const std::vector<const CLI::Option*> operands =
      app->get_options([](const CLI::Option* option) { return option->get_positional(); });
  std::vector<const CLI::Option*> options = app->get_options(
      [](const CLI::Option* option) { return option->nonpositional() && Shown(option); });
  // Help and version come last, as in every GNU program.
  std::erase_if(options, [app](const CLI::Option* option) {
    return option == app->get_help_ptr() || option == app->get_version_ptr();
  });
  for (const CLI::Option* last : {app->get_help_ptr(), app->get_version_ptr()}) {
    if (last != nullptr && Shown(last)) options.push_back(last);
  }

  std::string usage = "Usage: " + name + (commands.empty() ? "" : " COMMAND") + " [OPTION]...";
  for (const CLI::Option* operand : operands) usage += " " + OperandUsage(*operand);
  std::string help = Wrapped(usage, 0, 8, kWidth) + '\n';
  help += WrappedParagraphs(app->get_description(), kWidth);
  for (const CLI::Option* operand : operands) {
    help += "\n" + WrappedParagraphs(operand->get_description(), kWidth);
  }
  if (!commands.empty()) {
    help += "\nCommands:\n";
    for (const CLI::App* command : commands) {
      help += Row(command->get_name(), command->get_description());
    }
    help += "\nEach command's options: " + name + " COMMAND --help\n";
  }
  if (!options.empty()) {
    help += "\nOptions:\n";
    for (const CLI::Option* option : options) {
      help += Row(OptionName(*option), option->get_description());
    }
  }
  if (!app->get_footer().empty()) help += "\n" + WrappedParagraphs(app->get_footer(), kWidth);
  return help;
}

}  // namespace vantole

// The translated strings of a Mozilla language pack (.ftl, .properties, .dtd) as plain text:
// markup, access keys and placeholders taken out, so that what is left reads as running text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

enum class L10nFormat { kFluent, kProperties, kDtd };

// The format of a file by its name's ending, or false for a file of another kind.
bool L10nFormatOf(std::string_view file_name, L10nFormat& format);

// The strings of one file's UTF-8 text, in file order, each cleaned by CleanL10nString.
std::vector<std::string> ExtractL10nStrings(std::string_view text, L10nFormat format);

// `value` without markup tags, entity references, Fluent placeables, printf and numbered
// placeholders and access-key ampersands; what they held becomes a blank, so that words on
// either side never run together.
std::string CleanL10nString(std::string_view value);

}  // namespace vantole

// A message catalog's translation as running text: placeholders, access keys and markup taken
// out.
#pragma once

#include <string>
#include <string_view>

namespace vantole {

// `value` without printf conversions (%s, %1$d, %-10s, %'d, %lu, %.*s, %%), shell variables
// (${name}) and the underscore of an access key (_File), then without what CleanL10nString takes
// out (markup, entities, {0}, $HOME, an access key's &); what they held becomes a blank.
std::string CleanCatalogString(std::string_view value);

}  // namespace vantole

// The translations in a GNU message catalog (.mo), the compiled file that gettext reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// Every translation of the catalog `bytes`, in the catalog's order, each plural form a string of
// its own; the header (the translation of the empty message) is left out. Either byte order is
// read. SourceError naming `name` for bytes that are no catalog or whose tables or strings lie
// outside them.
std::vector<std::string> ReadCatalogTranslations(std::string_view bytes, const std::string& name);

}  // namespace vantole

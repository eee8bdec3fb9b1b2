// The file that a document's URI names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantole {

// The path of a "file:" URI (file:///a/b%20c.md is /a/b c.md; the host empty or localhost),
// or nullopt for another kind of URI or one that names no absolute path.
std::optional<std::string> FilePathOfUri(std::string_view uri);

}  // namespace vantole

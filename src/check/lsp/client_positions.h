// Places in a document as the client counts them: lines from 0, characters in UTF-16 units,
// a byte order mark at the start a character of its own.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string_view>
#include <utility>

#include "check/document/source_lines.h"
#include "check/finding.h"

namespace vantole {

// The lines of `document` as the client has them: the first starts at its first byte, a byte
// order mark included.
SourceLines ClientLines(std::string_view document);

// A line and a UTF-16 character, both from 0.
using ClientPlace = std::pair<std::size_t, std::size_t>;

// The protocol's Position `position`. RequestError (invalid params) for a line or character
// that is not a whole number from 0 to 2^31 - 1, as the protocol's unsigned integers are.
ClientPlace PlaceOf(const nlohmann::json& position);

// The byte offset of `place` in `lines` (ClientLines), clamped to its line's end.
std::size_t OffsetOf(const SourceLines& lines, const ClientPlace& place);

// `located`, placed in `document` by the checker, which counts no byte order mark, as the client
// places it.
LocatedFinding AsTheClientCounts(LocatedFinding located, std::string_view document);

// Whether `located` (as the client counts) lies within or touches [start, end].
bool Touches(const LocatedFinding& located, const ClientPlace& start, const ClientPlace& end);

}  // namespace vantole

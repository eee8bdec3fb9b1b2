/*
 * Turns the client's line and character pairs into byte offsets, and the checker's findings into
 * the client's counting. A position is checked as it is read, then looked up in an index of the
 * document's lines. A finding has to be shifted for a byte order mark before it is compared with a
 * client's range.
 */
#include "check/lsp/client_positions.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

#include "check/lsp/json_rpc.h"

namespace vantole {

namespace {

using nlohmann::json;

constexpr std::uint64_t kLargestCoordinate = (std::uint64_t{1} << 31) - 1;

// A Position's `name` member, checked before it is converted: 2^70 or 0.5 come as floating
// point, -5 as a signed integer.
std::size_t Coordinate(const json& position, const char* name) {
  const json& value = position.at(name);
  const bool whole =
      value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
  // The order matters: a negative or fractional value fails the first test and is never converted.
  // 2147483647 passes, 2147483648 is refused.
  if (!whole || value.get<std::uint64_t>() > kLargestCoordinate) {
    throw RequestError{json_rpc::kInvalidParams,
                       std::string(name) + " is not a whole number from 0 to 2147483647"};
  }
  return value.get<std::size_t>();
}

}  // namespace

ClientPlace PlaceOf(const json& position) {
  return {Coordinate(position, "line"), Coordinate(position, "character")};
}

SourceLines ClientLines(std::string_view document) {
  return IndexLines(document, 0);
}

std::size_t OffsetOf(const SourceLines& lines, const ClientPlace& place) {
  return OffsetOfUtf16(lines, LineNumber::AtIndex(place.first), Utf16Column::AtIndex(place.second))
      .value;
}

LocatedFinding AsTheClientCounts(LocatedFinding located, std::string_view document) {
  // The mark is U+FEFF to the client, one UTF-16 unit of the first line.
  if (ByteOrderMarkSize(document) > 0) {
    // Each end is tested by itself, since a mark moves columns on the first line only: character 4
    // there becomes 5.
    if (located.begin.line == LineNumber{}) ++located.begin.utf16_column;
    if (located.end.line == LineNumber{}) ++located.end.utf16_column;
  }
  return located;
}

bool Touches(const LocatedFinding& located, const ClientPlace& start, const ClientPlace& end) {
  // Pairs compare by line, then by character, and both bounds are inclusive: a finding that ends
  // at (2, 5) touches an empty range at (2, 5).
  return ClientPlace(located.begin.line.Index(), located.begin.utf16_column.Index()) <= end &&
         start <= ClientPlace(located.end.line.Index(), located.end.utf16_column.Index());
}

}  // namespace vantole

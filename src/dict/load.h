// Loading the rhyme and block sections of the data file, with the checks that keep a damaged
// file from being used. The loader only reads: what it found is its answer, and the caller
// decides what a damaged or unreadable file means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "dict/dictionary.h"

namespace vantole {

// One line saying where and what (see LoadResult), or nullopt for none.
using Damage = std::optional<std::string>;

enum class LoadStatus {
  kLoaded,
  kDamaged,     // the file is whole but breaks the format: `damage` says where and what
  kUnreadable,  // a read error, or the file ends inside a count or a size
};

struct LoadResult {
  LoadStatus status = LoadStatus::kLoaded;
  // One line: where (rhyme, block, byte) and what is wrong. Bytes count from 1 within the rhyme
  // text or the block. Plain ASCII.
  std::string damage;

  static LoadResult Damaged(std::string line) { return {LoadStatus::kDamaged, std::move(line)}; }
  static LoadResult Unreadable() { return {LoadStatus::kUnreadable, {}}; }
  friend bool operator==(const LoadResult&, const LoadResult&) = default;
};

// Reads the file's next bytes into `into`: how many (fewer only at the end of the file), or
// nullopt for an error that the system reports.
using ByteReads = std::function<std::optional<std::size_t>(std::span<std::uint8_t> into)>;

// Both sections from the file standing after the fonts, then the checks of their contents. The
// file is left to its owner, at the byte after the last block (or where the reading stopped).
LoadResult ReadDictionary(const ByteReads& read, Dictionary& dictionary);

}  // namespace vantole

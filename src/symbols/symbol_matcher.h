#pragma once
// Which library symbols a saved code's pairs are: every symbol from 1 up
// to the last readable one, read once with the stroke reader, hashed by
// its pair list. A code's pairs match a symbol when they equal, word for
// word, the pairs the stroke reader gives for it, so a match saves exactly
// those pairs again. Symbol 0 matches nothing: assigning it ends a font.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "symbols/symbol_library.h"

namespace morvetha {

class SymbolMatcher {
 public:
  // Reads the library's symbols through `points`.
  SymbolMatcher(SymbolLibrary& library, PointBuffer& points);

  // Pair lists already read: symbol `number` has the pairs `pairWords`.
  // Added in rising numbers, so that Find lists the lowest first.
  SymbolMatcher() = default;
  void Add(std::int16_t number, std::span<const std::int16_t> pairWords);

  // The symbols whose pairs are `pairWords` (x, y, x, y, ...), lowest
  // number first; empty when none is.
  std::span<const std::int16_t> Find(std::span<const std::int16_t> pairWords) const;

 private:
  std::unordered_map<std::u16string, std::vector<std::int16_t>> symbols_;
};

}  // namespace morvetha

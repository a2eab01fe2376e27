#pragma once
// Small symbol libraries of the font script's tests.

#include <vector>

#include "support/fixture_library.h"

namespace morvetha::testing {

// 1: three points, 2: two points, 3: none, 4: two strokes, 5: more pairs
// than the point buffer holds, 6 to 25: a stroke and a dot each, 25 the
// last record. 26 to 30 are on the last symbol page but not loaded.
inline std::vector<Pairs> SmallLibrary() {
  std::vector<Pairs> symbols = {
      {{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}, {}, {{0, 0}, {10, 0}, {-64, 0}, {0, 5}, {10, 5}}};
  Pairs tooMany;
  for (std::int16_t j = 1; j <= 501; ++j) tooMany.emplace_back(j, static_cast<std::int16_t>(-j));
  symbols.push_back(tooMany);
  for (std::int16_t k = 6; k <= 25; ++k) {
    symbols.push_back({{k, static_cast<std::int16_t>(-k)}, {static_cast<std::int16_t>(2 * k), 3}, {-64, 0}, {0, k}});
  }
  return symbols;
}

// 2000 records held and one more counted; symbol k is the pair (k, 1).
inline std::vector<Pairs> FullLibrary() {
  std::vector<Pairs> symbols;
  for (int k = 1; k <= 2001; ++k) symbols.push_back({{static_cast<std::int16_t>(k), 1}});
  return symbols;
}

}  // namespace morvetha::testing

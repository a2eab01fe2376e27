#pragma once
// A grey picture written out as text, to compare whole pictures in tests.

#include <string>

#include "tools/drawing/raster.h"

namespace morvetha::tools::testing {

// One line of characters per row: '#' ink, '+' faint ink, ':' rules, '.'
// anything else.
inline std::string Art(const Raster& raster) {
  std::string art;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      const std::uint8_t level = raster.At(x, y);
      art += level == kInk ? '#' : level == kFaintInk ? '+' : level == kRule ? ':' : '.';
    }
    art += '\n';
  }
  return art;
}

}  // namespace morvetha::tools::testing

#pragma once
// What a font's size is measured on: the capitals' height over their foot,
// in symbol units, when the font has capitals (codes 65 to 90); otherwise
// the height of its tallest symbol over that symbol's foot. The foot is
// the baseline lines of text stand on.

#include <optional>
#include <vector>

#include "tools/fontcheck/font_glyphs.h"

namespace morvetha::tools {

struct TypeMetrics {
  int baseline = 0;    // y of the capitals' foot
  int cap_height = 0;  // above the baseline, always more than 0
  int ascent = 0;      // the highest point of any symbol above the baseline
  int descent = 0;     // the lowest point of any symbol below the baseline (positive)
};

// Nothing when no symbol has any height.
std::optional<TypeMetrics> MeasureType(const std::vector<FontGlyph>& glyphs);

}  // namespace morvetha::tools

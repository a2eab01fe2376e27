#pragma once
// A tiny stroke font for the numbers in the tools' pictures: the digits,
// the minus sign and the blank, in seven-segment shapes on a grid 4 units
// wide and 6 units high. A character it lacks takes a blank's place.

#include <string_view>

#include "tools/drawing/raster.h"

namespace morvetha::tools {

// Width in pixels of `text` at unit_px pixels per grid unit.
int LabelWidth(std::string_view text, int unit_px);
inline int LabelHeight(int unit_px) { return 6 * unit_px; }

// Draws `text` with its top left corner at (left, top).
void DrawLabel(Raster& raster, int left, int top, std::string_view text, int unit_px,
               std::uint8_t level);

}  // namespace morvetha::tools

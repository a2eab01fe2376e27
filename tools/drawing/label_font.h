#pragma once
// The text in the tools' pictures, in the PC's own 8 x 14 character set:
// each character code's bitmap, every pixel drawn as a square of unit_px.

#include <string_view>

#include "tools/drawing/raster.h"

namespace morvetha::tools {

inline constexpr int kLabelCellWidth = 8;
inline constexpr int kLabelCellHeight = 14;

// Width in pixels of `text` at unit_px pixels per character pixel.
int LabelWidth(std::string_view text, int unit_px);
inline int LabelHeight(int unit_px) { return kLabelCellHeight * unit_px; }

// Draws `text`, one PC character code a byte, with its top left corner at
// (left, top).
void DrawLabel(Raster& raster, int left, int top, std::string_view text, int unit_px,
               std::uint8_t level);

}  // namespace morvetha::tools

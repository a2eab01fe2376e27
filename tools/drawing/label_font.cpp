/*
 * Paints text straight from the character set's bitmaps: one byte selects one glyph, and its set
 * bits become squares in the raster, while clear bits leave the picture as it was.
 */
#include "tools/drawing/label_font.h"

#include "platform/glyphs.h"

namespace morvetha::tools {

int LabelWidth(std::string_view text, int unit_px) {
  return static_cast<int>(text.size()) * kLabelCellWidth * unit_px;
}

void DrawLabel(Raster& raster, int left, int top, std::string_view text, int unit_px,
               std::uint8_t level) {
  for (char c : text) {
    // Through unsigned char, because a signed char would turn codes from 128 up into negative
    // indices.
    const auto& rows = kGlyphs8x14[static_cast<unsigned char>(c)];
    for (int row = 0; row < kLabelCellHeight; ++row) {
      for (int column = 0; column < kLabelCellWidth; ++column) {
        // Bit 7 is the leftmost pixel.
        if ((rows[static_cast<std::size_t>(row)] & (0x80 >> column)) == 0) continue;
        for (int dy = 0; dy < unit_px; ++dy) {
          for (int dx = 0; dx < unit_px; ++dx) {
            raster.Set(left + column * unit_px + dx, top + row * unit_px + dy, level);
          }
        }
      }
    }
    left += kLabelCellWidth * unit_px;
  }
}

}  // namespace morvetha::tools

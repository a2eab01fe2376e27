/*
 * Maps symbols from their own units onto a page and draws their strokes there. FitInBox settles
 * one scale and origin per symbol, and the SVG and raster functions send each point through that
 * same Placement, so both outputs agree up to rounding.
 */
#include "tools/drawing/glyph_placement.h"

#include <algorithm>
#include <cmath>

#include "tools/drawing/svg_text.h"

namespace morvetha::tools {

Placement FitInBox(const Bounds& bounds, const Box& box, double scale) {
  const double centreX = box.left + box.width / 2;
  const double centreY = box.top + box.height / 2;
  Placement placement{centreX, centreY, scale};
  if (bounds.empty) return placement;
  // The first try puts the symbol's own origin at the box's centre. Symbol y grows upwards and
  // page y downwards, so maxY is tested against the top.
  const bool fits = placement.PageX(bounds.minX) >= box.left &&
                    placement.PageX(bounds.maxX) <= box.left + box.width &&
                    placement.PageY(bounds.maxY) >= box.top &&
                    placement.PageY(bounds.minY) <= box.top + box.height;
  if (fits) return placement;
  // A purely vertical or horizontal symbol has no extent one way, and that side is skipped to
  // avoid dividing by zero.
  if (bounds.width() > 0) placement.scale = std::min(placement.scale, box.width / bounds.width());
  if (bounds.height() > 0) placement.scale = std::min(placement.scale, box.height / bounds.height());
  // Centres the bounds instead of the origin. With a box from 30 to 118 and x from 0 to 40 at
  // scale 1.5, the first try reaches 74 + 60 = 134. The scale stays 1.5, as 88 / 40 is larger, and
  // the origin moves to 44, so the symbol spans 44 to 104.
  placement.originX = centreX - placement.scale * (bounds.minX + bounds.maxX) / 2.0;
  placement.originY = centreY + placement.scale * (bounds.minY + bounds.maxY) / 2.0;
  return placement;
}

void AppendSvgStrokes(std::string& svg, const std::vector<Stroke>& strokes,
                      const Placement& placement) {
  for (const Stroke& stroke : strokes) {
    svg += "<polyline points=\"";
    // A single point is written twice, giving a line of no length that round caps show as a dot.
    // Each stroke must hold at least one pair.
    const std::size_t shown = std::max<std::size_t>(stroke.size(), 2);
    for (std::size_t i = 0; i < shown; ++i) {
      const Pair p = stroke[std::min(i, stroke.size() - 1)];
      if (i > 0) svg += ' ';
      svg += SvgNumber(placement.PageX(p.x)) + ',' + SvgNumber(placement.PageY(p.y));
    }
    svg += "\"/>\n";
  }
}

void DrawRasterStrokes(Raster& raster, const std::vector<Stroke>& strokes,
                       const Placement& placement, int pen_px, std::uint8_t level) {
  for (const Stroke& stroke : strokes) {
    int lastX = 0, lastY = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const int x = static_cast<int>(std::nearbyint(placement.PageX(stroke[i].x)));
      const int y = static_cast<int>(std::nearbyint(placement.PageY(stroke[i].y)));
      // The stamp makes a stroke of one point visible, as no line follows it.
      if (i == 0) {
        raster.Stamp(x, y, pen_px, level);
      } else {
        raster.Line(lastX, lastY, x, y, pen_px, level);
      }
      lastX = x;
      lastY = y;
    }
  }
}

}  // namespace morvetha::tools

#pragma once
// Where a symbol lands on a page: its origin at a point of the page and a
// scale in page units per symbol unit. Symbols have y up, pages y down.
// The same placement draws the symbol as SVG polylines and as raster lines,
// so both pictures agree.

#include <string>
#include <vector>

#include "tools/drawing/raster.h"
#include "tools/drawing/strokes.h"

namespace morvetha::tools {

struct Placement {
  double originX = 0;
  double originY = 0;
  double scale = 1;
  double PageX(int x) const { return originX + scale * x; }
  double PageY(int y) const { return originY - scale * y; }
};

// A box of the page, in page units.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

// The symbol's origin at the box's centre at `scale` when all its points
// then lie inside the box; otherwise its bounds centred in the box, scaled
// down to fit.
Placement FitInBox(const Bounds& bounds, const Box& box, double scale);

// One <polyline> per stroke, each on its own line; a stroke of one point
// repeats it, so that round line caps show it as a dot.
void AppendSvgStrokes(std::string& svg, const std::vector<Stroke>& strokes,
                      const Placement& placement);

// Each stroke as lines between its points rounded to whole pixels; a stroke
// of one point is one stamp of the pen.
void DrawRasterStrokes(Raster& raster, const std::vector<Stroke>& strokes,
                       const Placement& placement, int pen_px, std::uint8_t level);

}  // namespace morvetha::tools

/*
 * Cuts a flat list of pairs into strokes, and measures the box around the points those strokes
 * hold.
 */
#include "tools/drawing/strokes.h"

#include <algorithm>

namespace morvetha::tools {

std::vector<Stroke> SplitStrokes(std::span<const Pair> pairs) {
  std::vector<Stroke> strokes;
  bool newStroke = true;
  for (Pair pair : pairs) {
    // Tested before the marker test, so a marker in first place becomes a point. With M for a
    // marker, the list M, a, M, M, b gives the strokes (M, a) and (M, b).
    if (newStroke) {
      strokes.push_back({pair});
      newStroke = false;
    } else if (IsPenUp(pair)) {
      newStroke = true;
    } else {
      strokes.back().push_back(pair);
    }
  }
  return strokes;
}

Bounds StrokeBounds(const std::vector<Stroke>& strokes) {
  Bounds bounds;
  for (const Stroke& stroke : strokes) {
    for (Pair p : stroke) {
      // The first point sets all four sides; starting from zeros would stretch the box to the
      // origin.
      if (bounds.empty) {
        bounds = {false, p.x, p.y, p.x, p.y};
        continue;
      }
      bounds.minX = std::min<int>(bounds.minX, p.x);
      bounds.minY = std::min<int>(bounds.minY, p.y);
      bounds.maxX = std::max<int>(bounds.maxX, p.x);
      bounds.maxY = std::max<int>(bounds.maxY, p.y);
    }
  }
  return bounds;
}

}  // namespace morvetha::tools

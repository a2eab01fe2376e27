#pragma once
// Fonts, plots and pictures shared by the plot's tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/drawing/raster.h"
#include "tools/font_bytes.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/font_glyphs.h"
#include "tools/plot/plot_geometry.h"

namespace morvetha::tools::testing {

// A font of codes 33 to `last`, each a bar 10 units high standing on y 0:
// capitals 10 high, every glyph 6 units wide with its margins.
inline std::string BarFontBytes(int last = 'Z') {
  std::vector<std::vector<Pair>> codes(static_cast<std::size_t>(last - kFirstCode + 1), {{0, 0}, {0, 10}});
  return FontFile(FontWords(codes));
}

inline std::vector<FontGlyph> GlyphsOfBytes(const std::string& bytes) {
  const std::vector<std::uint8_t> data = Bytes(bytes);
  return GlyphsOf(CheckFontFile(data));
}

// A plot drawn into a raster at `px_per_mm`, y turned down, the paper's
// top left at pixel (0, 0): the picture every client's rendering is held to.
inline Raster RasterOfPlot(const Plot& plot, double px_per_mm, int pen_px) {
  Raster raster(static_cast<int>(std::lrint(plot.width_mm * px_per_mm)),
                static_cast<int>(std::lrint(plot.height_mm * px_per_mm)));
  const auto px = [&](std::int32_t units) { return static_cast<int>(std::lrint(units * px_per_mm / kUnitsPerMm)); };
  const int top = raster.height();
  for (const Polyline& stroke : plot.strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const PlotPoint a = stroke[i == 0 ? 0 : i - 1], b = stroke[i];
      raster.Line(px(a.x), top - px(a.y), px(b.x), top - px(b.y), pen_px, kInk);
    }
  }
  return raster;
}

// The segments of positive length as unordered pairs of points: what a set
// of strokes draws, whatever their order and direction.
using Segments = std::multiset<std::pair<std::pair<int, int>, std::pair<int, int>>>;
inline Segments DrawnSegments(const std::vector<Polyline>& strokes) {
  Segments segments;
  for (const Polyline& stroke : strokes) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      std::pair<int, int> a{stroke[i - 1].x, stroke[i - 1].y}, b{stroke[i].x, stroke[i].y};
      if (a == b) continue;
      if (b < a) std::swap(a, b);
      segments.insert({a, b});
    }
  }
  return segments;
}

// Every point the strokes touch.
inline std::set<std::pair<int, int>> DrawnPoints(const std::vector<Polyline>& strokes) {
  std::set<std::pair<int, int>> points;
  for (const Polyline& stroke : strokes) {
    for (PlotPoint p : stroke) points.insert({p.x, p.y});
  }
  return points;
}

}  // namespace morvetha::tools::testing

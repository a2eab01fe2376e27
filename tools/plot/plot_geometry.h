#pragma once
// A plot: polylines on a sheet of paper, in whole plotter units (40 to the
// millimetre, the HPGL unit), origin at the paper's lower left, y up. Every
// output format writes these same points, so the formats agree within
// their own units.

#include <cmath>
#include <cstdint>
#include <vector>

namespace morvetha::tools {

inline constexpr int kUnitsPerMm = 40;

struct PlotPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A stroke of the pen: drawn from its first point to its last without a
// lift. One point is a dot.
using Polyline = std::vector<PlotPoint>;

struct Plot {
  double width_mm = 0;
  double height_mm = 0;
  std::vector<Polyline> strokes;  // in drawing order
};

inline double Distance(PlotPoint a, PlotPoint b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// The nearest plotter unit to a length in millimetres (a half to even).
inline std::int32_t UnitsOfMm(double mm) { return static_cast<std::int32_t>(std::lrint(mm * kUnitsPerMm)); }

// Lengths in plotter units of the pen on the paper and in the air, the air
// from `start` (where the pen waits before the plot) to the first stroke and
// between strokes.
double PenDownLength(const std::vector<Polyline>& strokes);
double PenUpLength(const std::vector<Polyline>& strokes, PlotPoint start);

}  // namespace morvetha::tools

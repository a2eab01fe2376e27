#pragma once
// A plot in the languages plotters read. All three write the plot's own
// points: HPGL as they are (whole plotter units), G-code in millimetres
// (exact, a plotter unit is 0.025 mm), SVG in millimetres to hundredths
// with y turned down.

#include <optional>
#include <string>
#include <string_view>

#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

enum class PlotFormat { Svg, Hpgl, Gcode };

// From the name's extension (any case): .svg; .hpgl, .plt; .gcode, .nc, .ngc.
std::optional<PlotFormat> FormatOfName(std::string_view name);

inline constexpr double kSvgPenWidth_mm = 0.3;

// Width and height in mm with a matching viewBox, one black unfilled path
// per stroke, nothing else.
std::string SvgOfPlot(const Plot& plot);

// IN;SP1; then PU x,y;PD x,y,...; per stroke, then PU;SP0;.
std::string HpglOfPlot(const Plot& plot);

// How a G-code plotter lifts and drops its pen: a line of G-code each, and a
// dwell after either (none when 0).
struct GcodePen {
  std::string up;
  std::string down;
  double dwell_s = 0;
};
GcodePen ServoPen();  // M5 up, M3 S1000 down, 0.2 s
GcodePen ZPen();      // Z 5 mm up, Z 0 down

// G21 G90, the pen up, then per stroke a G0 travel to its start, the pen
// down and G1 moves at `feed_mm_per_min`; the pen up and M2 at the end.
std::string GcodeOfPlot(const Plot& plot, const GcodePen& pen, double feed_mm_per_min);

}  // namespace morvetha::tools

/*
 * Turns a plot and its speeds into one line of text. The geometry functions measure in plotter
 * units, so lengths are brought to millimetres first, and the time comes from those unrounded
 * lengths.
 */
#include "tools/plot/plot_summary.h"

#include <cmath>
#include <cstdio>

#include "tools/drawing/svg_text.h"

namespace morvetha::tools {
namespace {

std::string Tenths(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::nearbyint(value * 10) / 10);
  return text;
}

std::string Duration(double seconds) {
  // Rounding comes before the split, so 59.6 becomes "1 min 0 s" rather than "60 s".
  const long whole = std::lrint(seconds);
  if (whole < 60) return std::to_string(whole) + " s";
  if (whole < 3600) return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
  // From an hour up the seconds are dropped: 3725 gives "1 h 2 min".
  return std::to_string(whole / 3600) + " h " + std::to_string(whole / 60 % 60) + " min";
}

}  // namespace

std::string PlotSummary(const std::string& output, int strokes_set, const Plot& plot, const PlotSpeeds& speeds) {
  const double down_mm = PenDownLength(plot.strokes) / kUnitsPerMm;
  const double up_mm = PenUpLength(plot.strokes, {0, 0}) / kUnitsPerMm;
  const std::size_t lifts = plot.strokes.size();
  return output + ": " + std::to_string(strokes_set) + (strokes_set == 1 ? " stroke, " : " strokes, ") +
         Tenths(down_mm) + " mm pen down, " + Tenths(up_mm) + " mm pen up, " + std::to_string(lifts) +
         (lifts == 1 ? " pen lift, " : " pen lifts, ") + Duration(down_mm / speeds.down_mm_s + up_mm / speeds.up_mm_s) +
         " at " + SvgNumber(speeds.down_mm_s) + " and " + SvgNumber(speeds.up_mm_s) + " mm/s";
}

}  // namespace morvetha::tools

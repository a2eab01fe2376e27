#pragma once
// The line that ends a plot: what the pen does and how long it takes.

#include <string>

#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

struct PlotSpeeds {
  double down_mm_s = 25;
  double up_mm_s = 75;
};

// "OUT: 57 strokes, 512.3 mm pen down, 310.2 mm pen up, 41 pen lifts,
// 34 s at 25 and 75 mm/s": the strokes the text sets, the pen's lengths on
// the paper and in the air from the paper's corner, how often it is lifted
// (once after each stroke it draws), and the time of those moves alone.
std::string PlotSummary(const std::string& output, int strokes_set, const Plot& plot, const PlotSpeeds& speeds);

}  // namespace morvetha::tools

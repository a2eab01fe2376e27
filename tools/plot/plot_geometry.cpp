/*
 * Measures strokes, and the gaps between them, as straight-line distances in plotter units.
 */
#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

double PenDownLength(const std::vector<Polyline>& strokes) {
  double length = 0;
  for (const Polyline& stroke : strokes) {
    for (std::size_t i = 1; i < stroke.size(); ++i) length += Distance(stroke[i - 1], stroke[i]);
  }
  return length;
}

double PenUpLength(const std::vector<Polyline>& strokes, PlotPoint start) {
  double length = 0;
  PlotPoint pen = start;
  for (const Polyline& stroke : strokes) {
    // Each stroke needs at least one point, since front() and back() are undefined on an empty
    // vector.
    length += Distance(pen, stroke.front());
    pen = stroke.back();
  }
  return length;
}

}  // namespace morvetha::tools

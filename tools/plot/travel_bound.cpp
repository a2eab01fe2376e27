#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/plot/stroke_order.h"

namespace morvetha::tools {

double PenUpLowerBound(const std::vector<Polyline>& strokes, PlotPoint start) {
  // Node 0 is the start; node i > 0 is stroke i - 1, reached at either end.
  const std::size_t nodes = strokes.size() + 1;
  const auto endsOf = [&](std::size_t node, PlotPoint ends[2]) {
    if (node == 0) {
      ends[0] = ends[1] = start;
    } else {
      ends[0] = strokes[node - 1].front();
      ends[1] = strokes[node - 1].back();
    }
  };
  const auto squaredGap = [&](std::size_t a, std::size_t b) {
    PlotPoint ea[2], eb[2];
    endsOf(a, ea);
    endsOf(b, eb);
    double best = std::numeric_limits<double>::infinity();
    for (PlotPoint p : ea) {
      for (PlotPoint q : eb) {
        const double dx = static_cast<double>(p.x) - q.x, dy = static_cast<double>(p.y) - q.y;
        best = std::min(best, dx * dx + dy * dy);
      }
    }
    return best;
  };
  // Prim's algorithm on the complete graph of the nodes.
  std::vector<double> nearest(nodes, std::numeric_limits<double>::infinity());
  std::vector<bool> inTree(nodes, false);
  double total = 0;
  nearest[0] = 0;
  for (std::size_t round = 0; round < nodes; ++round) {
    std::size_t next = nodes;
    for (std::size_t i = 0; i < nodes; ++i) {
      if (!inTree[i] && (next == nodes || nearest[i] < nearest[next])) next = i;
    }
    inTree[next] = true;
    total += std::sqrt(nearest[next]);
    for (std::size_t i = 0; i < nodes; ++i) {
      if (!inTree[i]) nearest[i] = std::min(nearest[i], squaredGap(next, i));
    }
  }
  return total;
}

}  // namespace morvetha::tools

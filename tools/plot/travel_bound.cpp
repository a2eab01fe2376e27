#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "tools/plot/stroke_order.h"

namespace morvetha::tools {
namespace {

// The nodes: the start when there is one, then the strokes, each reached
// at either end. The gap between two nodes is the shortest move between an
// end of one and an end of the other.
class StrokeGaps {
 public:
  StrokeGaps(const std::vector<Polyline>& strokes, std::optional<PlotPoint> start) {
    if (start) ends_.push_back({*start, *start});
    for (const Polyline& stroke : strokes) ends_.push_back({stroke.front(), stroke.back()});
  }
  std::size_t nodes() const { return ends_.size(); }
  double Gap(std::size_t a, std::size_t b) const {
    double best = std::numeric_limits<double>::infinity();
    for (PlotPoint p : ends_[a]) {
      for (PlotPoint q : ends_[b]) {
        const double dx = static_cast<double>(p.x) - q.x, dy = static_cast<double>(p.y) - q.y;
        best = std::min(best, dx * dx + dy * dy);
      }
    }
    return std::sqrt(best);
  }

 private:
  std::vector<std::array<PlotPoint, 2>> ends_;
};

struct Tree {
  double length = 0;  // with the penalties
  std::vector<int> degree;
};

// Prim's algorithm on the complete graph of the nodes, an edge costing its
// gap plus the penalties of its two nodes.
Tree PenalisedTree(const StrokeGaps& gaps, const std::vector<double>& penalty) {
  const std::size_t nodes = gaps.nodes();
  std::vector<double> nearest(nodes, std::numeric_limits<double>::infinity());
  std::vector<std::size_t> parent(nodes, 0);
  std::vector<bool> inTree(nodes, false);
  Tree tree;
  tree.degree.assign(nodes, 0);
  if (nodes == 0) return tree;
  nearest[0] = 0;
  for (std::size_t round = 0; round < nodes; ++round) {
    std::size_t next = nodes;
    for (std::size_t i = 0; i < nodes; ++i) {
      if (!inTree[i] && (next == nodes || nearest[i] < nearest[next])) next = i;
    }
    inTree[next] = true;
    tree.length += nearest[next];
    if (next != 0) {
      ++tree.degree[next];
      ++tree.degree[parent[next]];
    }
    for (std::size_t i = 0; i < nodes; ++i) {
      if (inTree[i]) continue;
      const double cost = gaps.Gap(next, i) + penalty[next] + penalty[i];
      if (cost < nearest[i]) {
        nearest[i] = cost;
        parent[i] = next;
      }
    }
  }
  return tree;
}

}  // namespace

double PenUpLowerBound(const std::vector<Polyline>& strokes, std::optional<PlotPoint> start,
                       const BoundEffort& effort) {
  const StrokeGaps gaps(strokes, start);
  std::vector<double> penalty(gaps.nodes(), 0);
  Tree tree = PenalisedTree(gaps, penalty);
  double best = tree.length;
  // Subgradient steps on the penalties, towards trees whose nodes have
  // degree 2 at most, as a route's have; the step shrinks when the bound
  // stops rising.
  double stepScale = 2;
  int roundsWithoutGain = 0;
  for (int round = 0; round < effort.rounds && effort.upper > best; ++round) {
    double squares = 0;
    std::vector<double> direction(gaps.nodes(), 0);
    for (std::size_t i = 0; i < gaps.nodes(); ++i) {
      direction[i] = penalty[i] > 0 || tree.degree[i] > 2 ? tree.degree[i] - 2 : 0;
      squares += direction[i] * direction[i];
    }
    if (squares == 0) break;  // the tree is a route: nothing to tighten
    const double step = stepScale * (effort.upper - best) / squares;
    double penalties = 0;
    for (std::size_t i = 0; i < gaps.nodes(); ++i) {
      penalty[i] = std::max(0.0, penalty[i] + step * direction[i]);
      penalties += penalty[i];
    }
    tree = PenalisedTree(gaps, penalty);
    const double bound = tree.length - 2 * penalties;
    if (bound > best) {
      best = bound;
      roundsWithoutGain = 0;
    } else if (++roundsWithoutGain == 5) {
      stepScale /= 2;
      roundsWithoutGain = 0;
    }
  }
  return best;
}

}  // namespace morvetha::tools

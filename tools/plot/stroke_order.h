#pragma once
// Fewer pen lifts and less travel in the air, never a change to what is
// drawn: the same segments, each possibly walked the other way.

#include <chrono>
#include <optional>
#include <vector>

#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

// Strokes whose ends meet joined into one, reversing one where that joins
// them; a dot on another stroke's end is taken into that stroke. Strokes
// are taken in order, each growing at its end and then at its start.
std::vector<Polyline> JoinStrokes(std::vector<Polyline> strokes);

struct OrderEffort {
  // The improvement stops at this bound and keeps the best order so far.
  std::chrono::milliseconds time_bound{1000};
  bool improve = true;  // false: the nearest-neighbour order alone
};

// The strokes in an order and direction that cut the pen's travel in the
// air from `start`: a nearest-neighbour tour improved by 2-opt moves
// (reversing a run of strokes) and or-opt moves (a run of up to three
// strokes moved elsewhere, either way round), each tried only towards a
// point's nearest neighbours, until no move shortens the travel; then as
// many kicks as strokes (two neighbouring runs swapped, the route improved
// again around them, kept when shorter), all within the time bound.
std::vector<Polyline> OrderStrokes(std::vector<Polyline> strokes, PlotPoint start, const OrderEffort& effort = {});

struct BoundEffort {
  int rounds = 0;    // of penalty steps; 0 for the spanning tree alone
  double upper = 0;  // the travel of a known order, which sizes the steps
};

// A lower bound on the travel in the air of any order and direction of the
// strokes, from `start`, or between the strokes alone without one. Each
// stroke is one node, reached at either end; any route joins every node, so it is at least the minimum spanning tree of
// the nodes. With rounds, a Held-Karp bound: each node carries a penalty
// added to its edges' costs, and the tree's cost less twice the penalties
// is still a bound, since a route meets each node at most twice; the
// penalties are stepped to push the tree's nodes towards degree 2.
double PenUpLowerBound(const std::vector<Polyline>& strokes, std::optional<PlotPoint> start,
                       const BoundEffort& effort = {});

}  // namespace morvetha::tools

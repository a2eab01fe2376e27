#pragma once
// Points bucketed in a uniform grid for nearest-point questions: the
// nearest point still present, and each point's nearest neighbours. Cells
// hold about two points each, so a question looks at a few cells.

#include <cstddef>
#include <vector>

#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

class PointGrid {
 public:
  explicit PointGrid(const std::vector<PlotPoint>& points);

  // Takes point `index` out of later Nearest answers.
  void Remove(int index);
  // The present point nearest to `query` (the lowest index among equals),
  // or -1 when none is left.
  int Nearest(PlotPoint query) const;
  // Up to `count` points nearest to point `index`, nearest first, itself
  // left out; removed points count as present here.
  std::vector<int> Neighbours(int index, int count) const;

 private:
  int CellX(std::int32_t x) const;
  int CellY(std::int32_t y) const;
  std::vector<int>& Cell(int cx, int cy) { return cells_[static_cast<std::size_t>(cy) * columns_ + cx]; }
  const std::vector<int>& Cell(int cx, int cy) const { return cells_[static_cast<std::size_t>(cy) * columns_ + cx]; }
  // Calls visit(point) for every point of the cells at Chebyshev distance
  // `ring` from cell (cx, cy); false when the ring lies wholly outside.
  template <typename Visit>
  bool VisitRing(int cx, int cy, int ring, const std::vector<std::vector<int>>& cells, Visit visit) const;

  const std::vector<PlotPoint>& points_;
  std::int32_t minX_ = 0, minY_ = 0;
  double cellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;     // present points
  std::vector<std::vector<int>> allCells_;  // every point
  std::size_t present_ = 0;
};

}  // namespace morvetha::tools

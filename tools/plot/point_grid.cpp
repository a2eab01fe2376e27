/*
 * Buckets points by cell and answers distance questions by walking square rings of cells outward
 * from the query's cell until no unvisited ring can hold anything closer. Two copies of the
 * buckets exist: removal thins the one Nearest reads, while Neighbours reads the other, which
 * stays complete. The points themselves are referenced, not copied, so the vector must outlive the
 * grid and keep its contents.
 */
#include "tools/plot/point_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace morvetha::tools {
namespace {

double SquaredDistance(PlotPoint a, PlotPoint b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return dx * dx + dy * dy;
}

constexpr double kPointsPerCell = 2;

}  // namespace

PointGrid::PointGrid(const std::vector<PlotPoint>& points) : points_(points), present_(points.size()) {
  if (points.empty()) {
    cells_.resize(1);
    allCells_.resize(1);
    return;
  }
  std::int32_t maxX = points[0].x, maxY = points[0].y;
  minX_ = points[0].x;
  minY_ = points[0].y;
  for (PlotPoint p : points) {
    minX_ = std::min(minX_, p.x);
    minY_ = std::min(minY_, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // The 1 keeps a side above zero when points share a coordinate, and the cast keeps the
  // subtraction from overflowing 32 bits.
  const double width = static_cast<double>(maxX) - minX_ + 1;
  const double height = static_cast<double>(maxY) - minY_ + 1;
  // Sized for two points a cell on average: 100 points over 200 by 100 units give a side of 20,
  // hence 11 columns and 6 rows.
  cellSize_ = std::max(1.0, std::sqrt(width * height * kPointsPerCell / static_cast<double>(points.size())));
  columns_ = static_cast<int>(width / cellSize_) + 1;
  rows_ = static_cast<int>(height / cellSize_) + 1;
  cells_.resize(static_cast<std::size_t>(columns_) * rows_);
  for (int i = 0; i < static_cast<int>(points.size()); ++i) Cell(CellX(points[i].x), CellY(points[i].y)).push_back(i);
  allCells_ = cells_;
}

// Clamping sends a query outside the points' bounds to an edge cell.
int PointGrid::CellX(std::int32_t x) const {
  return std::clamp(static_cast<int>((static_cast<double>(x) - minX_) / cellSize_), 0, columns_ - 1);
}
int PointGrid::CellY(std::int32_t y) const {
  return std::clamp(static_cast<int>((static_cast<double>(y) - minY_) / cellSize_), 0, rows_ - 1);
}

void PointGrid::Remove(int index) {
  std::vector<int>& cell = Cell(CellX(points_[index].x), CellY(points_[index].y));
  // The last entry fills the hole, which breaks index order within the cell, so Nearest compares
  // indices on ties. A repeated removal finds nothing and leaves the count alone.
  const auto found = std::find(cell.begin(), cell.end(), index);
  if (found == cell.end()) return;
  *found = cell.back();
  cell.pop_back();
  --present_;
}

template <typename Visit>
bool PointGrid::VisitRing(int cx, int cy, int ring, const std::vector<std::vector<int>>& cells, Visit visit) const {
  const int left = cx - ring, right = cx + ring, bottom = cy - ring, top = cy + ring;
  if (left < 0 && right >= columns_ && bottom < 0 && top >= rows_) {
    // The ring surrounds the grid; cells beyond it are empty too.
    if (ring > 0) return false;
  }
  const auto visitCell = [&](int x, int y) {
    if (x < 0 || x >= columns_ || y < 0 || y >= rows_) return;
    for (int point : cells[static_cast<std::size_t>(y) * columns_ + x]) visit(point);
  };
  if (ring == 0) {
    visitCell(cx, cy);
    return true;
  }
  for (int x = left; x <= right; ++x) {
    visitCell(x, bottom);
    visitCell(x, top);
  }
  // The corners were visited with the rows; visiting them again would list a point twice in
  // Neighbours.
  for (int y = bottom + 1; y < top; ++y) {
    visitCell(left, y);
    visitCell(right, y);
  }
  return true;
}

int PointGrid::Nearest(PlotPoint query) const {
  if (present_ == 0) return -1;
  const int cx = CellX(query.x), cy = CellY(query.y);
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  // Before ring 3 is visited, the points left are at least two cell sizes away, as the query may
  // sit at its cell's edge, so a best within that distance is final.
  for (int ring = 0;; ++ring) {
    // Every point of a ring further out is at least `ring` cells away.
    if (best >= 0 && std::sqrt(bestDistance) <= (ring - 1) * cellSize_) return best;
    const bool inside = VisitRing(cx, cy, ring, cells_, [&](int point) {
      const double distance = SquaredDistance(query, points_[point]);
      if (distance < bestDistance || (distance == bestDistance && point < best)) {
        bestDistance = distance;
        best = point;
      }
    });
    if (!inside) return best;
  }
}

std::vector<int> PointGrid::Neighbours(int index, int count) const {
  const PlotPoint query = points_[index];
  const int cx = CellX(query.x), cy = CellY(query.y);
  std::vector<std::pair<double, int>> found;
  for (int ring = 0;; ++ring) {
    if (static_cast<int>(found.size()) >= count) {
      // Brings the count-th nearest into place without a full sort, to test whether further rings
      // matter; `count` must be at least 1.
      std::nth_element(found.begin(), found.begin() + (count - 1), found.end());
      if (std::sqrt(found[count - 1].first) <= (ring - 1) * cellSize_) break;
    }
    const bool inside = VisitRing(cx, cy, ring, allCells_, [&](int point) {
      if (point != index) found.emplace_back(SquaredDistance(query, points_[point]), point);
    });
    if (!inside) break;
  }
  std::sort(found.begin(), found.end());
  if (static_cast<int>(found.size()) > count) found.resize(count);
  std::vector<int> neighbours;
  for (const auto& [distance, point] : found) neighbours.push_back(point);
  return neighbours;
}

}  // namespace morvetha::tools

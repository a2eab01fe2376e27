#include "tools/plot/stroke_order.h"

#include <algorithm>
#include <initializer_list>
#include <random>

#include "tools/plot/point_grid.h"

namespace morvetha::tools {
namespace {

constexpr int kNeighbourCount = 10;
constexpr int kLongestMovedRun = 3;    // strokes an or-opt move carries
constexpr int kLongestKickedRun = 30;  // strokes in each of the runs a kick swaps
constexpr int kKicksPerStroke = 1;
constexpr double kLeastGain = 1e-6;  // plotter units; smaller gains are rounding

// The pen's route as a sequence of nodes: node 0 is the start, nodes
// 1 + 2s and 2 + 2s the first and last point of stroke s. The sequence
// begins with node 0; then each stroke's entry and exit follow each other,
// so an odd position holds an entry and an even one an exit (or the start).
class Tour {
 public:
  Tour(const std::vector<Polyline>& strokes, PlotPoint start) {
    points_.push_back(start);
    for (const Polyline& stroke : strokes) {
      points_.push_back(stroke.front());
      points_.push_back(stroke.back());
    }
    pos_.assign(points_.size(), 0);
  }

  const std::vector<PlotPoint>& points() const { return points_; }
  int Last() const { return static_cast<int>(sequence_.size()) - 1; }
  int At(int position) const { return sequence_[position]; }
  int Position(int node) const { return pos_[node]; }
  double Gap(int a, int b) const { return Distance(points_[a], points_[b]); }
  static int Partner(int node) { return ((node - 1) ^ 1) + 1; }

  void Append(int node) {
    pos_[node] = static_cast<int>(sequence_.size());
    sequence_.push_back(node);
  }
  // Reverses positions from..to, both included.
  void Reverse(int from, int to) {
    std::reverse(sequence_.begin() + from, sequence_.begin() + to + 1);
    Renumber(from, to);
  }
  // Moves positions first..last to just after position `after`, outside them.
  void Move(int first, int last, int after) {
    if (after > last) {
      std::rotate(sequence_.begin() + first, sequence_.begin() + last + 1, sequence_.begin() + after + 1);
      Renumber(first, after);
    } else {
      std::rotate(sequence_.begin() + after + 1, sequence_.begin() + first, sequence_.begin() + last + 1);
      Renumber(after + 1, last);
    }
  }

  // Positions first..middle-1 and middle..last-1 change places.
  void Swap(int first, int middle, int last) {
    std::rotate(sequence_.begin() + first, sequence_.begin() + middle, sequence_.begin() + last);
    Renumber(first, last - 1);
  }
  const std::vector<int>& Sequence() const { return sequence_; }
  void Restore(const std::vector<int>& sequence) {
    sequence_ = sequence;
    Renumber(0, Last());
  }

  std::vector<Polyline> Strokes(std::vector<Polyline> strokes) const {
    std::vector<Polyline> ordered;
    for (int position = 1; position < Last(); position += 2) {
      const int entry = sequence_[position];
      Polyline& stroke = strokes[(entry - 1) / 2];
      if (entry % 2 == 0) std::reverse(stroke.begin(), stroke.end());
      ordered.push_back(std::move(stroke));
    }
    return ordered;
  }

 private:
  void Renumber(int from, int to) {
    for (int i = from; i <= to; ++i) pos_[sequence_[i]] = i;
  }

  std::vector<PlotPoint> points_;
  std::vector<int> sequence_;
  std::vector<int> pos_;
};

class Improver {
 public:
  Improver(Tour& tour, const PointGrid& grid) : tour_(tour) {
    const int nodes = static_cast<int>(tour.points().size());
    neighbours_.reserve(nodes);
    for (int node = 0; node < nodes; ++node) neighbours_.push_back(grid.Neighbours(node, kNeighbourCount));
  }

  // One 2-opt move that joins `node` to one of its neighbours, if any helps.
  // An exit (or the start) leaves by the air move node -> other and is
  // joined instead to another exit w, whose own air move w -> across then
  // becomes other -> across; an entry likewise, with the air moves arriving.
  bool TwoOpt(int node) {
    const int p = tour_.Position(node);
    const int step = p % 2 == 0 ? 1 : -1;  // towards the air move's other end
    if (p + step > tour_.Last()) return false;
    const int other = tour_.At(p + step);
    const double gap = tour_.Gap(node, other);
    for (int w : neighbours_[node]) {
      const double joined = tour_.Gap(node, w);
      if (joined >= gap) break;
      const int pw = tour_.Position(w);
      if (pw % 2 != p % 2) continue;
      const int across = pw + step <= tour_.Last() ? tour_.At(pw + step) : -1;  // none past the end
      const double gain = gap - joined + (across < 0 ? 0 : tour_.Gap(w, across) - tour_.Gap(other, across));
      if (gain <= kLeastGain) continue;
      Touched({node, other, w, across}, gain);
      // The run between the two air moves turns round.
      const int low = std::min(p, pw), high = std::max(p, pw);
      if (step > 0) {
        tour_.Reverse(low + 1, high);
      } else {
        tour_.Reverse(low, high - 1);
      }
      return true;
    }
    return false;
  }

  // One or-opt move of the run of strokes entered at `node`, if any helps.
  bool OrOpt(int node) {
    const int first = tour_.Position(node);
    if (first % 2 != 1) return false;
    for (int run = 1; run <= kLongestMovedRun; ++run) {
      const int last = first + 2 * run - 1;
      if (last > tour_.Last()) return false;
      if (MoveRun(first, last)) return true;
    }
    return false;
  }

  // Improves the route around the nodes given until no move helps; returns
  // the travel saved.
  double Settle(std::vector<int> nodes) {
    std::vector<bool> queued(tour_.points().size(), false);
    for (int node : nodes) queued[node] = true;
    touched_ = &nodes;
    gained_ = 0;
    while (!nodes.empty()) {
      const int node = nodes.back();
      nodes.pop_back();
      queued[node] = false;
      const std::size_t before = nodes.size();
      while (TwoOpt(node) || OrOpt(node)) {
      }
      for (std::size_t i = before; i < nodes.size();) {
        if (queued[nodes[i]]) {
          nodes[i] = nodes.back();
          nodes.pop_back();
        } else {
          queued[nodes[i++]] = true;
        }
      }
    }
    touched_ = nullptr;
    return gained_;
  }

 private:
  void Touched(std::initializer_list<int> nodes, double gain) {
    gained_ += gain;
    if (touched_ == nullptr) return;
    for (int node : nodes) {
      if (node >= 0) touched_->push_back(node);
    }
  }

  bool MoveRun(int first, int last) {
    const int entry = tour_.At(first), exit = tour_.At(last);
    const int before = tour_.At(first - 1);
    const int after = last < tour_.Last() ? tour_.At(last + 1) : -1;
    const double saved = tour_.Gap(before, entry) + (after < 0 ? 0 : tour_.Gap(exit, after) - tour_.Gap(before, after));
    if (saved <= kLeastGain) return false;
    for (int end : {entry, exit}) {
      for (int w : neighbours_[end]) {
        if (tour_.Gap(end, w) >= saved) break;
        const int pw = tour_.Position(w);
        if (pw >= first - 1 && pw <= last) continue;
        // The air move x -> y that takes the run in between.
        const int px = pw % 2 == 0 ? pw : pw - 1;
        if (px >= first - 1 && px <= last) continue;
        const int x = tour_.At(px);
        const int y = px < tour_.Last() ? tour_.At(px + 1) : -1;
        // The run's end that meets w decides which way round it goes.
        const bool meetsX = pw % 2 == 0;
        const bool reversed = meetsX ? end == exit : end == entry;
        const int from = reversed ? exit : entry, to = reversed ? entry : exit;
        const double cost = tour_.Gap(x, from) + (y < 0 ? 0 : tour_.Gap(to, y) - tour_.Gap(x, y));
        if (saved - cost <= kLeastGain) continue;
        Touched({entry, exit, before, after, x, y}, saved - cost);
        tour_.Move(first, last, px);
        if (reversed) {
          const int moved = tour_.Position(entry);
          tour_.Reverse(moved, moved + (last - first));
        }
        return true;
      }
    }
    return false;
  }

  Tour& tour_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<int>* touched_ = nullptr;
  double gained_ = 0;
};

// Kicks out of the local optimum: two neighbouring runs of strokes change
// places (a double bridge), the route is settled around the changed ends,
// and the result is kept only when the whole is shorter. The kicks come
// from a fixed seed, so the same strokes always get the same order unless
// the time bound cuts the kicks short.
void Kick(Tour& tour, Improver& improver, int kicks, std::chrono::steady_clock::time_point deadline) {
  std::mt19937 random(1);
  const int strokes = tour.Last() / 2;
  if (strokes < 3) return;
  std::uniform_int_distribution<int> entry(0, strokes - 1), run(1, kLongestKickedRun);
  for (int kick = 0; kick < kicks; ++kick) {
    if (kick % 16 == 0 && std::chrono::steady_clock::now() >= deadline) return;
    const int first = 1 + 2 * entry(random);
    const int middle = first + 2 * run(random), last = middle + 2 * run(random);
    if (last > tour.Last() + 1) continue;
    const auto at = [&](int position) { return position <= tour.Last() ? tour.At(position) : -1; };
    const auto gap = [&](int a, int b) { return a < 0 || b < 0 ? 0 : tour.Gap(a, b); };
    const int a = at(first - 1), b = at(first), c = at(middle - 1), d = at(middle), e = at(last - 1), f = at(last);
    const double added = gap(a, d) + gap(e, b) + gap(c, f) - gap(a, b) - gap(c, d) - gap(e, f);
    const std::vector<int> saved = tour.Sequence();
    tour.Swap(first, middle, last);
    const double saving = improver.Settle({a, b, c, d, e, f == -1 ? a : f});
    if (saving - added <= kLeastGain) tour.Restore(saved);
  }
}

}  // namespace

std::vector<Polyline> OrderStrokes(std::vector<Polyline> strokes, PlotPoint start, const OrderEffort& effort) {
  const auto deadline = std::chrono::steady_clock::now() + effort.time_bound;
  Tour tour(strokes, start);
  PointGrid grid(tour.points());

  // Nearest neighbour: from the pen's place to the nearest free stroke end.
  grid.Remove(0);
  tour.Append(0);
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    const int entry = grid.Nearest(tour.points()[tour.At(tour.Last())]);
    const int exit = Tour::Partner(entry);
    grid.Remove(entry);
    grid.Remove(exit);
    tour.Append(entry);
    tour.Append(exit);
  }

  if (effort.improve) {
    Improver improver(tour, grid);
    const int nodes = static_cast<int>(tour.points().size());
    bool improved = true;
    while (improved && std::chrono::steady_clock::now() < deadline) {
      improved = false;
      for (int node = 0; node < nodes; ++node) {
        if (node % 256 == 0 && std::chrono::steady_clock::now() >= deadline) break;
        while (improver.TwoOpt(node) || improver.OrOpt(node)) improved = true;
      }
    }
    Kick(tour, improver, static_cast<int>(strokes.size()) * kKicksPerStroke, deadline);
  }
  return tour.Strokes(std::move(strokes));
}

}  // namespace morvetha::tools

#pragma once
// A symbol's coordinate pairs turned into strokes, the way the editor draws
// them: the first pair, and the pair after each pen-up marker (-64, 0),
// begins a stroke, whatever that pair is; any other marker ends the stroke.
// So a marker that begins a stroke is a point of it, as the editor shows.

#include <cstdint>
#include <span>
#include <vector>

namespace morvetha::tools {

struct Pair {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};

inline bool IsPenUp(Pair pair) { return pair.x == -64 && pair.y == 0; }

using Stroke = std::vector<Pair>;

std::vector<Stroke> SplitStrokes(std::span<const Pair> pairs);

// The smallest box holding every point of the strokes; empty when there are
// none. Pen-up markers that only end a stroke are not points.
struct Bounds {
  bool empty = true;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  int width() const { return empty ? 0 : maxX - minX; }
  int height() const { return empty ? 0 : maxY - minY; }
};

Bounds StrokeBounds(const std::vector<Stroke>& strokes);

}  // namespace morvetha::tools

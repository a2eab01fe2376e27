#pragma once
// Real coordinates into the library's whole units.

#include <optional>

#include "source_glyph.h"

namespace morvetha::hershey {

// The pair nearest (x, y): each coordinate rounded half to even. A pair
// that would equal the pen-up marker moves one unit to the neighbour
// nearest (x, y), so a point never reads as a pen up. Nothing when a
// coordinate lies outside 16 bits.
std::optional<Pair> RoundToPair(double x, double y);

// Appends a stroke's pairs to a symbol's: a pen up first when the symbol
// has pairs already, and a point that repeats the one before it only once.
class StrokeAppender {
 public:
  explicit StrokeAppender(std::vector<Pair>& pairs) : pairs_(pairs) {}
  void BeginStroke() { beginning_ = true; }
  void Add(Pair pair);

 private:
  std::vector<Pair>& pairs_;
  bool beginning_ = true;
};

}  // namespace morvetha::hershey

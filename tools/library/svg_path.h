#pragma once
// The path data of SVG (the d attribute) as open strokes.
//
// Every command is read, absolute and relative: M L H V C S Q T A Z. A
// stroke begins at each moveto and ends at the next moveto or closepath; a
// closepath draws back to the stroke's start. Curves and arcs become chains
// of straight lines that stay within `tolerance` (in the path's own units)
// of the exact curve; their end points are exact.

#include <stdexcept>
#include <string_view>
#include <vector>

namespace morvetha::hershey {

struct PathPoint {
  double x = 0;
  double y = 0;
};

// A stroke: two or more points joined by straight lines (a moveto alone,
// which draws nothing, gives none).
using PathStroke = std::vector<PathPoint>;

// Path data that breaks the grammar; what() says where and why.
class PathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<PathStroke> ReadSvgPath(std::string_view data, double tolerance);

}  // namespace morvetha::hershey

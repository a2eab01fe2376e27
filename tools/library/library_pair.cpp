/*
 * Rounds points to 16-bit pairs and joins strokes into one list, keeping real points apart from
 * the pen-up marker.
 */
#include "library_pair.h"

#include <cmath>
#include <limits>

namespace morvetha::hershey {

std::optional<Pair> RoundToPair(double x, double y) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  double roundedX = std::nearbyint(x);
  double roundedY = std::nearbyint(y);
  if (roundedX == kPenUpX && roundedY == kPenUpY) {
    // Moving along the axis with the larger rounding error lands nearest.
    const double errorX = x - roundedX;
    const double errorY = y - roundedY;
    // (-63.6, 0.2) rounds to (-64, 0) with errors 0.4 and 0.2, so x moves to -63. A point exactly
    // on the marker goes there too.
    if (std::fabs(errorX) >= std::fabs(errorY)) {
      roundedX += errorX < 0 ? -1 : 1;
    } else {
      roundedY += errorY < 0 ? -1 : 1;
    }
  }
  // Put as a negated range test so that NaN fails it as well.
  if (!(roundedX >= kLowest && roundedX <= kHighest && roundedY >= kLowest && roundedY <= kHighest)) {
    return std::nullopt;
  }
  return Pair{static_cast<std::int16_t>(roundedX), static_cast<std::int16_t>(roundedY)};
}

void StrokeAppender::Add(Pair pair) {
  // The pen up waits for a stroke's first point, so a stroke without points adds nothing.
  if (beginning_) {
    if (!pairs_.empty()) pairs_.emplace_back(kPenUpX, kPenUpY);
    beginning_ = false;
  } else if (pairs_.back() == pair) {
    return;
  }
  pairs_.push_back(pair);
}

}  // namespace morvetha::hershey

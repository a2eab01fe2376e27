/*
 * Chains strokes that share an end point, so that the pen draws them without a lift. Ends are
 * looked up by exact point in a hash map; each chain grows from its last point until nothing fits,
 * then from its first. Empty strokes are dropped.
 */
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "tools/plot/stroke_order.h"

namespace morvetha::tools {
namespace {

// Going through uint32 stops a negative y from sign-extending over x: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t KeyOf(PlotPoint p) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) | static_cast<std::uint32_t>(p.y);
}

}  // namespace

std::vector<Polyline> JoinStrokes(std::vector<Polyline> strokes) {
  // Each end of each stroke as 2 * stroke (its first point) or 2 * stroke + 1
  // (its last point), listed under the point.
  std::unordered_map<std::uint64_t, std::vector<int>> endsAt;
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    if (strokes[s].empty()) continue;
    endsAt[KeyOf(strokes[s].front())].push_back(static_cast<int>(2 * s));
    endsAt[KeyOf(strokes[s].back())].push_back(static_cast<int>(2 * s + 1));
  }
  std::vector<bool> taken(strokes.size(), false);
  const auto takeEndAt = [&](PlotPoint point) {
    const auto found = endsAt.find(KeyOf(point));
    if (found == endsAt.end()) return -1;
    for (int end : found->second) {
      // Taking a stroke by one end also retires its other: stroke 3 is listed as 6 and 7, and both
      // halve to 3.
      if (!taken[end / 2]) {
        taken[end / 2] = true;
        return end;
      }
    }
    return -1;
  };

  std::vector<Polyline> joined;
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    if (taken[s] || strokes[s].empty()) continue;
    taken[s] = true;
    Polyline chain = std::move(strokes[s]);
    for (int end; (end = takeEndAt(chain.back())) >= 0;) {
      Polyline& next = strokes[end / 2];
      if (end % 2 == 1) std::reverse(next.begin(), next.end());  // to begin where the chain ends
      // The shared point is skipped: A-B and B-C make A-B-C, and a dot adds nothing.
      chain.insert(chain.end(), next.begin() + 1, next.end());
    }
    for (int end; (end = takeEndAt(chain.front())) >= 0;) {
      Polyline& previous = strokes[end / 2];
      if (end % 2 == 0) std::reverse(previous.begin(), previous.end());  // to end where the chain begins
      chain.insert(chain.begin(), previous.begin(), previous.end() - 1);
    }
    joined.push_back(std::move(chain));
  }
  return joined;
}

}  // namespace morvetha::tools

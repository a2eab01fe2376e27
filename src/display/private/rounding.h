#pragma once

#include <cmath>

namespace morvetha {

// A scaled base-space value as a whole pixel: to nearest, a half to the
// even neighbour (the default rounding mode).
inline int RoundToPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace morvetha

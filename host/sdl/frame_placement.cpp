/*
 * Fits the display into the window in whole-number steps, or by a fraction when not even one step
 * fits, and centres it; a window without area gets an empty placement.
 */
#include "host/sdl/frame_placement.h"

#include <algorithm>
#include <cmath>

namespace morvetha {

FramePlacement PlaceFrame(int window_width, int window_height, bool four_three) {
  const int step_height = four_three ? kFourThreeHeight : kShownHeight;
  if (window_width <= 0 || window_height <= 0) return {};
  const int scale = std::min(window_width / kShownWidth, window_height / step_height);
  int width = scale * kShownWidth;
  int height = scale * step_height;
  if (scale == 0) {
    // Without 4:3, a 320 x 200 window takes min(0.5, 0.571), giving 320 x 175 placed 12 rows down.
    const double fraction = std::min(static_cast<double>(window_width) / kShownWidth,
                                     static_cast<double>(window_height) / step_height);
    width = static_cast<int>(std::nearbyint(fraction * kShownWidth));
    height = static_cast<int>(std::nearbyint(fraction * step_height));
  }
  return {{(window_width - width) / 2, (window_height - height) / 2, width, height}, scale};
}

bool SameRect(PixelRect a, PixelRect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace morvetha

#pragma once
// Copies part of the emulated frame into the window's pixels, scaled by
// nearest pixel so that the whole frame fills one area of the window (see
// frame_placement.h): 640 x 350 doubles into 1280 x 700, and a 640 x 200
// frame stretched to the same area gives each of its rows 3 or 4 of the
// window's.

#include <array>
#include <cstdint>

#include "platform/host.h"

namespace morvetha {

// Window pixels of one format: 16 or 32 bits.
template <typename Pixel>
struct PixelTarget {
  Pixel* pixels;
  int pitch_pixels;  // from one row to the next
  int width;
  int height;
};

// Writes the window pixels that show the frame pixels of `changed` (clipped
// to the frame) when the whole frame fills `area`, each frame pixel as
// colours[index], and returns the window rectangle written (empty when
// nothing was). Nothing is written outside the target.
template <typename Pixel>
PixelRect ScaleFrameRect(const FrameView& frame, PixelRect changed, PixelRect area,
                         const std::array<Pixel, 16>& colours, const PixelTarget<Pixel>& target);

// The window rectangle that shows the frame rectangle `changed` when the
// whole frame fills `area`.
PixelRect WindowRectOf(PixelRect changed, int frame_width, int frame_height, PixelRect area);

}  // namespace morvetha

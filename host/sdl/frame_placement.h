#pragma once
// Where the emulated frame stands in the window.
//
// The frame fills one area of the window and the rest is black. The area
// is the 640 x 350 display at the largest whole-number scale that fits the
// window, centred; with the 4:3 view on it is 640 x 480 per scale step
// instead, as a PC monitor showed the 640 x 350 mode. A window smaller than
// one step gets the same shape at the fraction that fits. Every frame size
// fills the same area: a 640 x 200 frame is stretched to it, as on the PC.
//
// Full screen changes nothing here: the window is then simply the size of
// the desktop.

#include "platform/host.h"

namespace morvetha {

// The display's shape, in window pixels per scale step.
constexpr int kShownWidth = 640;
constexpr int kShownHeight = 350;
constexpr int kFourThreeHeight = 480;

struct FramePlacement {
  PixelRect area;      // the window pixels the frame fills
  int wholeScale = 0;  // window pixels per frame column; 0 for a fractional fit
};

FramePlacement PlaceFrame(int window_width, int window_height, bool four_three);

bool SameRect(PixelRect a, PixelRect b);

}  // namespace morvetha

#pragma once
// Choosing the graphics mode, measuring the scale, and the drawing area
// (text rows 6 to 25, full width, one window unit per pixel, y up).

#include "display/display_state.h"
#include "platform/screen.h"

namespace morvetha {

// Prefers the 640 x 350 mode, falls back to 640 x 200; writes "Can't do
// graphics!" when 640 x 200 is refused and throws "Illegal function call"
// when no graphics mode can be had. Measures XScale and YScale.
void SetUpScreen(Screen& screen, DisplayState& display);

void SetDrawingArea(Screen& screen, const DisplayState& display);

}  // namespace morvetha

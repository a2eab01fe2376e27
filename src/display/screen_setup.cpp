#include "display/screen_setup.h"

#include <cstdint>

#include "private/rounding.h"
#include "platform/errors.h"

namespace morvetha {

namespace {

constexpr int kLowResolutionMode = 2;   // 640 x 200
constexpr int kHighResolutionMode = 9;  // 640 x 350

// The base space's last pixel column and row, and the top of the drawing
// area (text row 6) in it.
constexpr double kBaseRightColumn = 639.0;
constexpr double kBaseBottomRow = 199.0;
constexpr double kDrawingAreaTop = 40.0;

}  // namespace

void SetUpScreen(Screen& screen, DisplayState& display) {
  if (!screen.SetScreenMode(kLowResolutionMode)) {
    screen.host().Beep();
    screen.SetTextCursor(1, 1);
    screen.WriteText("Can't do graphics!", true);
  }
  if (!screen.SetScreenMode(kHighResolutionMode) && !screen.SetScreenMode(kLowResolutionMode)) {
    throw PlatformError("Illegal function call");
  }

  // The scale is measured from the mode in force, not looked up: a unit
  // window over the whole screen puts x 1 on the last column and y 0 on
  // the last row.
  screen.ResetViewport();
  screen.SetWindow(0.0f, 0.0f, 1.0f, 1.0f);
  const auto rightColumn = static_cast<std::int16_t>(screen.MapToPixelX(1.0));
  const auto bottomRow = static_cast<std::int16_t>(screen.MapToPixelY(0.0));
  screen.ResetWindow();
  display.XScale = rightColumn / kBaseRightColumn;
  display.YScale = bottomRow / kBaseBottomRow;
}

void SetDrawingArea(Screen& screen, const DisplayState& display) {
  screen.SetViewport(0, RoundToPixel(kDrawingAreaTop * display.YScale),
                     RoundToPixel(kBaseRightColumn * display.XScale),
                     RoundToPixel(kBaseBottomRow * display.YScale));
  // One window unit per pixel: the window is as tall in base space as the
  // viewport.
  screen.SetWindow(0.0f, 0.0f, static_cast<float>(kBaseRightColumn * display.XScale),
                   static_cast<float>((kBaseBottomRow - kDrawingAreaTop) * display.YScale));
}

}  // namespace morvetha

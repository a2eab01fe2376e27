#include "display/screen_setup.h"

#include <cstdint>

#include "private/rounding.h"
#include "platform/errors.h"

namespace morvetha {

namespace {

constexpr int kLowResolutionMode = 2;   // 640 x 200
constexpr int kHighResolutionMode = 9;  // 640 x 350

// The base space's last column and row, and the top of the drawing area
// (text row 6).
constexpr double kRightColumn_base = 639.0;
constexpr double kBottomRow_base = 199.0;
constexpr double kDrawingAreaTop_base = 40.0;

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
  display.XScale = rightColumn / kRightColumn_base;
  display.YScale = bottomRow / kBottomRow_base;
}

void SetDrawingArea(Screen& screen, const DisplayState& display) {
  screen.SetViewport(0, RoundToPixel(kDrawingAreaTop_base * display.YScale),
                     RoundToPixel(kRightColumn_base * display.XScale),
                     RoundToPixel(kBottomRow_base * display.YScale));
  // One window unit per pixel: the window is as tall in base space as the
  // viewport.
  screen.SetWindow(0.0f, 0.0f, static_cast<float>(kRightColumn_base * display.XScale),
                   static_cast<float>((kBottomRow_base - kDrawingAreaTop_base) * display.YScale));
}

}  // namespace morvetha

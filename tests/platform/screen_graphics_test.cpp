/*
 * Checks the graphics side of Screen against a MemoryHost: window and viewport mapping, points,
 * lines, clears, mode changes and what reaches the host. Every test starts in mode 9 through the
 * fixture's SetUp and drives one Screen, reading results back as pixels, text cells or mapped
 * coordinates. Viewport, window, current point and text cursor persist between calls, so the order
 * of calls inside a test is part of what it checks. Nothing is shown on the host until Present is
 * called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/memory/memory_host.h"
#include "platform/errors.h"
#include "platform/screen.h"

namespace morvetha {
namespace {

// Passes only if the call throws a PlatformError with exactly this text. A call that returns
// normally reaches ADD_FAILURE, which records the failure and lets the test go on; another
// exception type escapes and fails the test.
void ExpectIllegal(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Illegal function call");
  }
}

class Graphics : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from Select alone, so a test that calls it carries on after a refused
  // mode. In SetUp a failure does stop the test body from running.
  void Select(int mode) { ASSERT_TRUE(screen.SetScreenMode(mode)); }
  void SetUp() override { Select(9); }
  // Scans the whole screen at the current mode's size; each comparison adds 0 or 1.
  int Count(int colour) const {
    int n = 0;
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) n += screen.Pixel(x, y) == colour;
    }
    return n;
  }
  // Must stay above screen, whose constructor takes it: members are built in this order and
  // destroyed in reverse.
  MemoryHost host;
  Screen screen{host};
};

TEST_F(Graphics, MapToPixelIsLinearAndRoundsHalfToEven) {
  struct Case {
    int mode;
    int vx1, vy1, vx2, vy2;  // viewport; vx1 < 0: none
    bool window;
    float wx1, wy1, wx2, wy2;
    double x, y;
    int px, py;
  };
  // With a window, y grows upwards. In the code slot's box 32 units span 16 pixel steps, so x 1
  // gives 72 + 17 * 0.5 = 80.5, rounded to 80, while y 1 gives 60 - 8.5 = 51.5, rounded to 52.
  // Both land on the even neighbour.
  const Case cases[] = {
      // Measuring the screen: window (0,0)-(1,1) over the whole screen.
      {9, -1, 0, 0, 0, true, 0, 0, 1, 1, 1, 0, 639, 349},
      {9, -1, 0, 0, 0, true, 0, 0, 1, 1, 0, 1, 0, 0},
      {2, -1, 0, 0, 0, true, 0, 0, 1, 1, 1, 0, 639, 199},
      // The drawing area in both modes.
      {9, 0, 70, 639, 349, true, 0, 0, 639, 278.849243f, 0, 0, 0, 349},
      {9, 0, 70, 639, 349, true, 0, 0, 639, 278.849243f, 639, 278.849243f, 639, 70},
      {2, 0, 40, 639, 199, true, 0, 0, 639, 159, 360, 120, 360, 79},
      {2, 0, 40, 639, 199, true, 0, 0, 639, 159, 5, 159, 5, 40},
      // No window: pixels from the viewport's corner, halves to even.
      {9, 10, 20, 100, 100, false, 0, 0, 0, 0, 0.5, 0.5, 10, 20},
      {9, 10, 20, 100, 100, false, 0, 0, 0, 0, 1.5, 2.5, 12, 22},
      {9, 10, 20, 100, 100, false, 0, 0, 0, 0, -0.5, -1.5, 10, 18},
      {9, -1, 0, 0, 0, false, 0, 0, 0, 0, 3.4999, 3.5001, 3, 4},
      // A code slot's box: 0.5 pixel per unit, halves in both directions.
      {2, 72, 44, 88, 60, true, -16, -16, 16, 16, 0, 0, 80, 52},
      {2, 72, 44, 88, 60, true, -16, -16, 16, 16, 1, 1, 80, 52},
      {2, 72, 44, 88, 60, true, -16, -16, 16, 16, 3, 3, 82, 50},
      {2, 72, 44, 88, 60, true, -16, -16, 16, 16, -16, -16, 72, 60},
      // Corners given the other way round mean the same window.
      {2, 72, 44, 88, 60, true, 16, 16, -16, -16, 16, 16, 88, 44},
  };
  for (const Case& c : cases) {
    Select(c.mode);
    // The cases share one screen, and selecting the mode already in force changes nothing, so the
    // last case's window and viewport have to be dropped here.
    screen.ResetWindow();
    if (c.vx1 < 0) screen.ResetViewport();
    else screen.SetViewport(c.vx1, c.vy1, c.vx2, c.vy2);
    if (c.window) screen.SetWindow(c.wx1, c.wy1, c.wx2, c.wy2);
    EXPECT_EQ(screen.MapToPixelX(c.x), c.px) << c.mode << " x " << c.x;
    EXPECT_EQ(screen.MapToPixelY(c.y), c.py) << c.mode << " y " << c.y;
  }
}

TEST_F(Graphics, WindowStaysInForceOnANewViewport) {
  screen.SetWindow(0, 0, 1, 1);
  screen.SetViewport(100, 100, 199, 149);
  // The same window now spans x 100 to 199 and y 149 up to 100, so the scale follows the viewport
  // set after it.
  EXPECT_EQ(screen.MapToPixelX(1), 199);
  EXPECT_EQ(screen.MapToPixelY(0), 149);
  EXPECT_EQ(screen.MapToPixelY(1), 100);
  screen.ResetViewport();
  EXPECT_EQ(screen.MapToPixelY(0), 349);
}

TEST_F(Graphics, SetPointColoursOnlyInsideButAlwaysMovesTheCurrentPoint) {
  // With no window set, coordinates count in pixels from the viewport's top left corner.
  screen.SetViewport(10, 10, 19, 19);
  screen.SetPoint(5, 5, 7);  // pixel (15, 15)
  EXPECT_EQ(screen.Pixel(15, 15), 7);
  screen.SetPoint(20, 0, 7);  // pixel (30, 10): outside
  EXPECT_EQ(Count(7), 1);
  // The line starts at the point outside the viewport.
  screen.LineTo(0, 0, 7);
  EXPECT_EQ(screen.Pixel(10, 10), 7);
  EXPECT_EQ(screen.Pixel(19, 10), 7);
  // The line runs along row 10 from x 30 to x 10 and colours only x 10 to 19: ten pixels, plus the
  // earlier point at (15, 15).
  EXPECT_EQ(Count(7), 11);
}

TEST_F(Graphics, ModeTwoKeepsOneBitPerPixel) {
  Select(2);
  EXPECT_EQ(screen.Height(), 200);
  EXPECT_EQ(screen.CellHeight(), 8);
  screen.SetPoint(1, 1, 7);
  screen.SetPoint(2, 1, 2);
  // Colours are cut to their lowest bit: 7 becomes 1 and 2 becomes 0.
  EXPECT_EQ(screen.Pixel(1, 1), 1);
  EXPECT_EQ(screen.Pixel(2, 1), 0);
  const FrameView frame = screen.Frame();
  EXPECT_EQ((*frame.palette)[1].r, 255);
  EXPECT_EQ((*frame.palette)[0].g, 0);
}

TEST_F(Graphics, EgaPalette) {
  const auto& palette = *screen.Frame().palette;
  // A sample of the sixteen entries. Colour 6 is brown, with green at 85 where a plain dark yellow
  // would have 170.
  const struct {
    int index;
    std::uint8_t r, g, b;
  } colours[] = {{0, 0, 0, 0}, {1, 0, 0, 170}, {6, 170, 85, 0}, {7, 170, 170, 170}, {15, 255, 255, 255}};
  for (const auto& c : colours) {
    EXPECT_EQ(palette[c.index].r, c.r) << c.index;
    EXPECT_EQ(palette[c.index].g, c.g) << c.index;
    EXPECT_EQ(palette[c.index].b, c.b) << c.index;
  }
}

TEST_F(Graphics, ViewportFillAndBorder) {
  screen.SetViewport(120, 60, 100, 50, 4, 1);  // corners in either order
  // Looks one pixel beyond the border on every side, so paint that spills over is caught.
  for (int y = 48; y <= 62; ++y) {
    for (int x = 98; x <= 122; ++x) {
      const bool inside = x >= 100 && x <= 120 && y >= 50 && y <= 60;
      const bool frame = !inside && x >= 99 && x <= 121 && y >= 49 && y <= 61;
      EXPECT_EQ(screen.Pixel(x, y), inside ? 4 : frame ? 1 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(Count(4), 21 * 11);
  // The border is a ring one pixel wide outside the viewport: 299 pixels for the outer box less
  // 231 inside.
  EXPECT_EQ(Count(1), 23 * 13 - 21 * 11);
}

TEST_F(Graphics, BorderPartsOffTheScreenAreSkipped) {
  screen.SetViewport(0, 0, 9, 9, -1, 2);
  EXPECT_EQ(Count(2), 11 + 10);  // right column x 10, rows 0..10; bottom row y 10, x 0..9
  EXPECT_EQ(screen.Pixel(10, 10), 2);
  EXPECT_EQ(screen.Pixel(10, 0), 2);
  EXPECT_EQ(screen.Pixel(0, 10), 2);
  screen.SetViewport(0, 0, 639, 349, -1, 3);
  // A full-screen viewport puts the whole border at x -1 and 640 and y -1 and 350, so no pixel of
  // it exists.
  EXPECT_EQ(Count(3), 0);
}

TEST_F(Graphics, BadViewportIsRefusedAndChangesNothing) {
  screen.SetViewport(10, 10, 20, 20);
  // Each row has one coordinate out of range; 640 and 350 are the first values past the right and
  // bottom edges of mode 9.
  const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}, {0, -5, 10, 10}};
  // Fill and border are both 5, a colour used nowhere else here, so painting before the check
  // would show in the count below.
  for (const auto& b : bad) ExpectIllegal([&] { screen.SetViewport(b[0], b[1], b[2], b[3], 5, 5); });
  EXPECT_EQ(Count(5), 0);
  EXPECT_EQ(screen.MapToPixelX(0), 10);
  EXPECT_TRUE(screen.HasViewport());
  // Good corners with a bad colour: mode 9's colours end at 15.
  ExpectIllegal([&] { screen.SetViewport(10, 10, 20, 20, 16); });
}

TEST_F(Graphics, BadWindowIsRefused) {
  // Equal corners leave the window without width, and in the next call without height, so there is
  // no scale to map with.
  ExpectIllegal([&] { screen.SetWindow(1, 0, 1, 5); });
  ExpectIllegal([&] { screen.SetWindow(0, 2, 1, 2); });
  EXPECT_EQ(screen.MapToPixelX(3), 3);  // still no window
}

TEST_F(Graphics, ClearScreenWithAViewportClearsOnlyIt) {
  // Writing 80 characters wraps at column 80, and on rows 24 and 25 that wrap scrolls rows 1 to
  // 24. Rows 23 and 24 end up blank, so the checks below keep to rows 5 to 7 and 25.
  for (int row = 1; row <= 25; ++row) {
    screen.SetTextCursor(row, 1);
    screen.WriteText(std::string(80, '#'));
  }
  // Set after the writing, which moves the cursor, so that the later check can tell a cursor left
  // alone from one sent home.
  screen.SetTextCursor(3, 7);
  const int inkBefore = Count(7);
  // Rows 6 to 25 of the 14-pixel cells start at pixel row 70; the viewport
  // starts 2 pixels lower, so row 6's cells are only partly inside.
  screen.SetViewport(8, 72, 639, 349);
  screen.ClearScreen();
  for (int y = 72; y < 350; ++y) {
    for (int x = 8; x < 640; ++x) ASSERT_EQ(screen.Pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_LT(Count(7), inkBefore);
  EXPECT_EQ(screen.TextCell(6, 5), '#');   // partly inside
  EXPECT_EQ(screen.TextCell(7, 1), '#');   // column 1 is partly outside
  // Row 7 covers pixel rows 84 to 97 and column 2 covers x 8 to 15, wholly inside the viewport, so
  // the character goes along with its pixels.
  EXPECT_EQ(screen.TextCell(7, 2), ' ');
  EXPECT_EQ(screen.TextCell(25, 80), ' ');
  EXPECT_EQ(screen.TextCell(5, 40), '#');
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 7);
  // Without the viewport the clear takes everything and homes the cursor.
  screen.ResetViewport();
  screen.ClearScreen();
  EXPECT_EQ(Count(0), 640 * 350);
  EXPECT_EQ(screen.TextCell(5, 40), ' ');
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_F(Graphics, RefusedModeLeavesTheScreenAsItWas) {
  screen.SetTextCursor(4, 9);
  screen.WriteText("keep");
  screen.SetViewport(0, 0, 99, 99);
  screen.SetPoint(5, 5, 3);
  // From here the host turns mode 2 down, which SetScreenMode reports by returning false. Mode 3
  // below throws instead.
  host.offersMode2 = false;
  EXPECT_FALSE(screen.SetScreenMode(2));
  EXPECT_EQ(screen.Mode(), 9);
  EXPECT_EQ(screen.Height(), 350);
  EXPECT_EQ(screen.TextCell(4, 9), 'k');
  EXPECT_EQ(screen.Pixel(5, 5), 3);
  EXPECT_EQ(screen.CursorColumn(), 13);
  EXPECT_TRUE(screen.HasViewport());
  ExpectIllegal([&] { (void)screen.SetScreenMode(3); });
  // Selecting the mode in force changes nothing either.
  EXPECT_TRUE(screen.SetScreenMode(9));
  EXPECT_EQ(screen.Pixel(5, 5), 3);
  EXPECT_EQ(screen.TextCell(4, 9), 'k');
}

TEST_F(Graphics, ModeChangeClearsAndResets) {
  screen.SetTextCursor(4, 9);
  screen.WriteText("gone");
  screen.SetViewport(10, 10, 20, 20);
  screen.SetWindow(0, 0, 1, 1);
  Select(2);
  EXPECT_EQ(screen.TextCell(4, 9), ' ');
  EXPECT_FALSE(screen.HasViewport());
  // Shows both resets at once: a viewport left over would give 17, a window left over a value far
  // off the screen.
  EXPECT_EQ(screen.MapToPixelX(7), 7);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(Count(0), 640 * 200);
}

TEST_F(Graphics, GraphicsCallsInTextModeAreIllegal) {
  Select(0);
  ExpectIllegal([&] { screen.SetViewport(0, 0, 10, 10); });
  ExpectIllegal([&] { screen.SetWindow(0, 0, 1, 1); });
  ExpectIllegal([&] { screen.SetPoint(0, 0, 7); });
  ExpectIllegal([&] { screen.LineTo(5, 5, 7); });
  ExpectIllegal([&] { (void)screen.MapToPixelX(0); });
  ExpectIllegal([&] { (void)screen.MapToPixelY(0); });
  // Unlike the calls above, the two resets are allowed in text mode; an exception here would fail
  // the test.
  screen.ResetViewport();
  screen.ResetWindow();
  EXPECT_EQ(screen.Width(), 640);
  EXPECT_EQ(screen.Height(), 350);
  EXPECT_EQ(screen.CellHeight(), 14);
}

TEST_F(Graphics, PresentShowsTheChangedRectangleOnceAndTheHostMatchesTheFrame) {
  // Takes the pending whole frame out of the way, as otherwise the changed rectangle below would
  // start at full size.
  screen.Present();  // the mode change: the whole frame
  EXPECT_EQ(host.showCalls, 1);
  screen.Present();
  EXPECT_EQ(host.showCalls, 1);  // nothing changed

  screen.SetPoint(20, 30, 7);
  screen.SetPoint(5, 6, 2);
  screen.SetPoint(700, 6, 2);  // outside: changes nothing
  // The smallest box around both points: x 5 to 20 is 16 wide and y 6 to 30 is 25 high. The point
  // at x 700 must not widen it.
  const PixelRect changed = screen.ChangedRect();
  EXPECT_EQ(changed.x, 5);
  EXPECT_EQ(changed.y, 6);
  EXPECT_EQ(changed.width, 16);
  EXPECT_EQ(changed.height, 25);
  screen.SetTextCursor(25, 80);
  screen.WriteText("Z");  // scrolls rows 1 to 24
  // Painted in colour 0 mainly to put the current point at the corner where the diagonal starts.
  screen.SetPoint(0, 0, 0);
  screen.LineTo(639, 349, 5);
  screen.Present();
  EXPECT_EQ(host.showCalls, 2);
  EXPECT_TRUE(screen.ChangedRect().empty());
  for (int y = 0; y < 350; ++y) {
    // ASSERT stops at the first mismatch, where EXPECT could report up to 224,000 of them.
    for (int x = 0; x < 640; ++x) ASSERT_EQ(host.ShownPixel(x, y), screen.Pixel(x, y)) << x << "," << y;
  }
  EXPECT_EQ(host.ShownColour(639, 349).r, 170);  // colour 5

  // A mode change hands over the whole new frame.
  Select(2);
  // Read before Present, which empties the changed rectangle.
  const PixelRect whole = screen.ChangedRect();
  EXPECT_EQ(whole.width, 640);
  EXPECT_EQ(whole.height, 200);
  screen.Present();
  EXPECT_EQ(host.Height(), 200);
}

}  // namespace
}  // namespace morvetha

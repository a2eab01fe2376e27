/*
 * Each test hands SetUpScreen or SetDrawingArea an in-memory screen and reads the outcome back
 * through it: the mode, the scales, the beeps, text cells and single pixels. SetUpScreen runs
 * against hosts that offer different graphics modes, and the host with none has its own test
 * because that path ends in an exception. SetDrawingArea relies on the scale that SetUpScreen
 * stores in the display state, so its test starts from a DisplayFixture, whose constructor has
 * already made that call.
 */
#include "display/screen_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "display_fixture.h"
#include "platform/errors.h"

namespace morvetha::testing {
namespace {

struct OfferedModes {
  const char* name;
  bool offersMode2;
  bool offersMode9;
  int expectedMode;
  // Compared exactly, so the scale has to be the same double as last pixel row over last pixel
  // row: 349.0 / 199.0 is about 1.754, not 350 / 200 = 1.75.
  double expectedYScale;
  int expectedBeeps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const OfferedModes& c, std::ostream* out) { *out << c.name; }

class SetUpScreenTest : public ::testing::TestWithParam<OfferedModes> {};

TEST_P(SetUpScreenTest, ChoosesTheBestModeAndMeasuresItsScale) {
  const OfferedModes& c = GetParam();
  MemoryHost host;
  host.offersMode2 = c.offersMode2;
  host.offersMode9 = c.offersMode9;
  const auto frame = std::make_unique<Screen>(host);
  Screen& screen = *frame;
  DisplayState display;

  SetUpScreen(screen, display);

  EXPECT_EQ(screen.Mode(), c.expectedMode);
  EXPECT_EQ(display.XScale, 1.0);
  EXPECT_EQ(display.YScale, c.expectedYScale);
  EXPECT_EQ(host.beeps, c.expectedBeeps);
  // Whatever was written before the last mode change has been cleared.
  EXPECT_EQ(screen.TextCell(1, 1), ' ');
  // The whole screen is the viewport and no window is in force.
  screen.SetPoint(639, screen.Height() - 1, 7);
  screen.SetPoint(0, 0, 7);
  // Only "not background" is asked, because colour 7 reads back as 7 in mode 9 but as 1 in mode 2.
  EXPECT_NE(screen.Pixel(639, screen.Height() - 1), 0);
  EXPECT_NE(screen.Pixel(0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, SetUpScreenTest,
    ::testing::Values(OfferedModes{"Both", true, true, 9, 349.0 / 199.0, 0},
                      OfferedModes{"OnlyLowResolution", true, false, 2, 1.0, 0},
                      // Refused at first, then the 640 x 350 mode clears the
                      // message away.
                      OfferedModes{"OnlyHighResolution", false, true, 9, 349.0 / 199.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetUpScreenTest, WithoutGraphicsBeepsWritesTheMessageAndFails) {
  MemoryHost host;
  host.offersMode2 = false;
  host.offersMode9 = false;
  const auto frame = std::make_unique<Screen>(host);
  Screen& screen = *frame;
  DisplayState display;
  // Known text goes in first, so that the check of row 1 can tell a message written over it from a
  // screen that was cleared. The message takes 18 of the 24 columns, and "ow one" remains.
  screen.SetTextCursor(1, 1);
  screen.WriteText("previous text on row one");

  try {
    SetUpScreen(screen, display);
    // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
    FAIL() << "SetUpScreen returned without a graphics mode";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(), "Illegal function call");
  }

  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(screen.Mode(), 0);
  std::string row1;
  for (int c = 1; c <= 24; ++c) row1 += static_cast<char>(screen.TextCell(1, c));
  // Written over what stood there, ending the line.
  EXPECT_EQ(row1, "Can't do graphics!ow one");
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

// Window points of the drawing area and the pixels they land on; a point
// just outside its top or right edge is clipped.
struct AreaPoint {
  double windowX, windowY;
  // The test looks for the -1 in pixelX alone. pixelY counts rows from the top of the screen,
  // while windowY grows upwards.
  int pixelX, pixelY;  // -1: not drawn
};

struct DrawingAreaCase {
  Mode mode;
  // Both ends are included. The top lies just below text row 5: 5 * 8 = 40 in the low mode and 5 *
  // 14 = 70 in the high one.
  int viewportTop, viewportBottom;
  std::vector<AreaPoint> points;
};

void PrintTo(const DrawingAreaCase& c, std::ostream* out) { *out << ModeName(c.mode); }

class SetDrawingAreaTest : public ::testing::TestWithParam<DrawingAreaCase> {};

TEST_P(SetDrawingAreaTest, OneWindowUnitPerPixelWithYUp) {
  const DrawingAreaCase& c = GetParam();
  DisplayFixture fixture(c.mode);
  Screen& screen = fixture.screen();
  SetDrawingArea(screen, fixture.drawing().display);

  EXPECT_EQ(screen.MapToPixelY(0.0), c.viewportBottom);
  // The window's top edge is 159 * YScale: 159 in the low mode, about 278.85 in the high one. This
  // is why the clipped points below lie at 160 and 280.
  EXPECT_EQ(screen.MapToPixelY((199.0 - 40.0) * fixture.drawing().display.YScale), c.viewportTop);
  EXPECT_EQ(screen.MapToPixelX(639.0), 639);
  for (const AreaPoint& p : c.points) {
    screen.SetPoint(p.windowX, p.windowY, 7);
  }
  std::set<Pixel> expected;
  for (const AreaPoint& p : c.points) {
    if (p.pixelX >= 0) expected.insert({p.pixelX, p.pixelY});
  }
  // The whole frame is compared, so a clipped point that landed anywhere, even above the drawing
  // area, would fail as surely as a missing one.
  EXPECT_EQ(fixture.LitPixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SetDrawingAreaTest,
    ::testing::Values(
        DrawingAreaCase{Mode::k640x200, 40, 199,
                        {{0, 0, 0, 199}, {639, 159, 639, 40}, {100, 50, 100, 149},
                         {10, 160, -1, -1}, {640, 10, -1, -1}}},
        DrawingAreaCase{Mode::k640x350, 70, 349,
                        {{0, 0, 0, 349}, {639, 278.849243, 639, 70}, {100, 50, 100, 299},
                         {10, 280, -1, -1}, {640, 10, -1, -1}}}),
    [](const auto& info) { return std::string(ModeName(info.param.mode)); });

}  // namespace
}  // namespace morvetha::testing

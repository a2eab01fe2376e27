/*
 * Checks how the pixels of an indexed frame are laid over the window's pixels. WindowRectOf turns
 * a changed frame rectangle into the window rectangle it shows in; ScaleFrameRect draws that part
 * through a table of 16 colours and returns the rectangle it wrote. In both, a window pixel shows
 * the frame pixel at its position in the area times the frame size over the area size, rounded
 * down. The drawing tests start from a window of zeros and compare the whole buffer, so a stray
 * write shows as well as a missing one.
 */
#include "host/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvetha {
namespace {

struct RectCase {
  const char* name;
  PixelRect changed;
  int frame_width, frame_height;
  PixelRect area;  // the window pixels the whole frame fills
  PixelRect expected;
};

// Frame row r covers the window rows from r * area height / frame height, rounded up, to just
// before the same for r + 1. With 200 rows over 700 the edges 0, 3.5 and 7 become 0, 4 and 7, so
// row 0 takes 4 rows and row 1 takes 3. At half size row 1 runs from 1 to 1 and is empty. The
// area's corner is added after rounding: text row 14 to 27 of 350 over 960 starts at 38.4, so 39,
// and with y 32 at 71.
TEST(FrameScaler, ChangedRectanglesCoverTheirWindowPixels) {
  const RectCase cases[] = {
      {"whole 640 x 350 frame doubled", {0, 0, 640, 350}, 640, 350, {0, 0, 1280, 700}, {0, 0, 1280, 700}},
      {"one text cell doubled", {80, 140, 8, 14}, 640, 350, {0, 0, 1280, 700}, {160, 280, 16, 28}},
      {"1 x window", {80, 140, 8, 14}, 640, 350, {0, 0, 640, 350}, {80, 140, 8, 14}},
      {"first row of 640 x 200 takes 4 rows", {0, 0, 640, 1}, 640, 200, {0, 0, 1280, 700}, {0, 0, 1280, 4}},
      {"second row of 640 x 200 takes 3 rows", {0, 1, 640, 1}, 640, 200, {0, 0, 1280, 700}, {0, 4, 1280, 3}},
      {"last row of 640 x 200", {0, 199, 640, 1}, 640, 200, {0, 0, 1280, 700}, {0, 697, 1280, 3}},
      {"clipped to the frame", {630, 340, 40, 40}, 640, 350, {0, 0, 1280, 700}, {1260, 680, 20, 20}},
      {"negative corner clipped", {-5, -5, 10, 10}, 640, 350, {0, 0, 1280, 700}, {0, 0, 10, 10}},
      {"outside the frame", {640, 0, 10, 10}, 640, 350, {0, 0, 1280, 700}, {0, 0, 0, 0}},
      {"empty", {10, 10, 0, 5}, 640, 350, {0, 0, 1280, 700}, {0, 0, 0, 0}},
      {"centred area moves the cell", {80, 140, 8, 14}, 640, 350, {130, 75, 640, 350}, {210, 215, 8, 14}},
      {"last cell of a centred tripled frame", {632, 336, 8, 14}, 640, 350, {0, 15, 1920, 1050}, {1896, 1023, 24, 42}},
      {"4:3: the first row takes 2 rows", {0, 0, 640, 1}, 640, 350, {0, 0, 640, 480}, {0, 0, 640, 2}},
      {"4:3: the second row takes 1", {0, 1, 640, 1}, 640, 350, {0, 0, 640, 480}, {0, 2, 640, 1}},
      {"4:3 at 2 x: the second text row takes 38 rows", {0, 14, 8, 14}, 640, 350, {0, 32, 1280, 960}, {0, 71, 16, 38}},
      {"half size: the first row shows", {0, 0, 640, 1}, 640, 350, {0, 0, 320, 175}, {0, 0, 320, 1}},
      {"half size: the second row is not shown", {0, 1, 640, 1}, 640, 350, {0, 0, 320, 175}, {0, 0, 0, 0}},
      {"no area", {0, 0, 640, 350}, 640, 350, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const RectCase& c : cases) {
    const PixelRect rect = WindowRectOf(c.changed, c.frame_width, c.frame_height, c.area);
    // Where nothing shows, just emptiness is required; the corner of an empty rectangle is left
    // open.
    if (c.expected.empty()) {
      EXPECT_TRUE(rect.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(rect.x, c.expected.x) << c.name;
    EXPECT_EQ(rect.y, c.expected.y) << c.name;
    EXPECT_EQ(rect.width, c.expected.width) << c.name;
    EXPECT_EQ(rect.height, c.expected.height) << c.name;
  }
}

// Colour i shows as 100 + i, so a wrong index and an untouched pixel (0)
// are both visible.
template <typename Pixel>
std::array<Pixel, 16> TestColours() {
  // The highest value is 115, so the same table serves 16-bit and 32-bit pixels.
  std::array<Pixel, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<Pixel>(100 + i);
  return colours;
}

TEST(FrameScaler, DoublesEachPixelIntoABlock) {
  const std::uint8_t frame_pixels[] = {1, 2,
                                       3, 15};
  // The frame needs a palette to point to, but the colours drawn are those of TestColours, passed
  // separately.
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 2, 2, &palette};
  // Pitch 5: the fifth pixel of each row lies outside the window.
  std::vector<std::uint32_t> window(5 * 4, 0);
  // PixelTarget takes the pitch in pixels, not bytes, then the width and height. Rows start 5
  // apart while 4 pixels are drawn, so stepping by the width instead would slant the picture and
  // overwrite the zeros of the fifth column.
  const PixelRect written = ScaleFrameRect(frame, {0, 0, 2, 2}, {0, 0, 4, 4}, TestColours<std::uint32_t>(),
                                           PixelTarget<std::uint32_t>{window.data(), 5, 4, 4});
  EXPECT_EQ(written.width, 4);
  EXPECT_EQ(written.height, 4);
  const std::vector<std::uint32_t> expected = {
      101, 101, 102, 102, 0,  //
      101, 101, 102, 102, 0,  //
      103, 103, 115, 115, 0,  //
      103, 103, 115, 115, 0,
  };
  EXPECT_EQ(window, expected);
}

TEST(FrameScaler, StretchesRowsToTheWindowHeight) {
  // Two frame rows over seven window rows: 4 for the first, 3 for the second.
  const std::uint8_t frame_pixels[] = {4, 5};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 1, 2, &palette};
  // The scaler runs on 16-bit pixels here; the other drawing tests use 32-bit ones.
  std::vector<std::uint16_t> window(7, 0);
  ScaleFrameRect(frame, {0, 0, 1, 2}, {0, 0, 1, 7}, TestColours<std::uint16_t>(),
                 PixelTarget<std::uint16_t>{window.data(), 1, 1, 7});
  EXPECT_EQ(window, (std::vector<std::uint16_t>{104, 104, 104, 104, 105, 105, 105}));
}

TEST(FrameScaler, WritesOnlyTheChangedPart) {
  const std::uint8_t frame_pixels[] = {1, 2, 3,
                                       4, 5, 6};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 3, 2, &palette};
  std::vector<std::uint32_t> window(6 * 4, 0);
  // The changed rectangle is the single frame pixel 1,1 with index 5. At 2 x it becomes the 2 x 2
  // block of 105 at 2,2; its neighbours have colours too, but must not be drawn.
  const PixelRect written = ScaleFrameRect(frame, {1, 1, 1, 1}, {0, 0, 6, 4}, TestColours<std::uint32_t>(),
                                           PixelTarget<std::uint32_t>{window.data(), 6, 6, 4});
  EXPECT_EQ(written.x, 2);
  EXPECT_EQ(written.y, 2);
  const std::vector<std::uint32_t> expected = {
      0, 0, 0,   0,   0, 0,  //
      0, 0, 0,   0,   0, 0,  //
      0, 0, 105, 105, 0, 0,  //
      0, 0, 105, 105, 0, 0,
  };
  EXPECT_EQ(window, expected);
}

TEST(FrameScaler, FillsOnlyItsAreaOfTheWindow) {
  // A 2 x 2 frame in the 2 x 3 area at 1,1 of a 4 x 5 window: the rows
  // stretch 2 to 3, and the window's pixels around the area stay as they
  // were.
  const std::uint8_t frame_pixels[] = {1, 2,
                                       3, 4};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 2, 2, &palette};
  std::vector<std::uint32_t> window(4 * 5, 0);
  // The edge between the frame rows, 1 * 3 / 2, rounds up to 2, so the first row fills two window
  // rows and the second fills one. The rectangle returned is in window coordinates and so includes
  // the area's corner.
  const PixelRect written = ScaleFrameRect(frame, {0, 0, 2, 2}, {1, 1, 2, 3}, TestColours<std::uint32_t>(),
                                           PixelTarget<std::uint32_t>{window.data(), 4, 4, 5});
  EXPECT_EQ(written.x, 1);
  EXPECT_EQ(written.y, 1);
  EXPECT_EQ(written.width, 2);
  EXPECT_EQ(written.height, 3);
  const std::vector<std::uint32_t> expected = {
      0, 0,   0,   0,  //
      0, 101, 102, 0,  //
      0, 101, 102, 0,  //
      0, 103, 104, 0,  //
      0, 0,   0,   0,
  };
  EXPECT_EQ(window, expected);
}

TEST(FrameScaler, ShrinksByNearestPixel) {
  // Four frame columns into two window pixels: columns 0 and 2 show.
  const std::uint8_t frame_pixels[] = {1, 2, 3, 4};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 4, 1, &palette};
  std::vector<std::uint32_t> window(2, 0);
  // Window pixel x takes column x * 4 / 2. Columns 1 and 3 are dropped, not blended into their
  // neighbours.
  ScaleFrameRect(frame, {0, 0, 4, 1}, {0, 0, 2, 1}, TestColours<std::uint32_t>(),
                 PixelTarget<std::uint32_t>{window.data(), 2, 2, 1});
  EXPECT_EQ(window, (std::vector<std::uint32_t>{101, 103}));
}

TEST(FrameScaler, NeverWritesOutsideTheWindow) {
  // An area larger than the window, reaching out past every edge: only
  // the window's own 2 x 2 pixels are written (the sanitizer checks the
  // rest), and the rectangle returned lies inside the window.
  const std::uint8_t frame_pixels[] = {1, 2, 3,
                                       4, 5, 6,
                                       7, 8, 9};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 3, 3, &palette};
  std::vector<std::uint32_t> window(2 * 2, 0);
  // The area starts at -1,-1, so window pixel 0,0 is pixel 1,1 of the area and shows index 5 as
  // 105. Clipping has to move the source along with the target; starting again at the frame's
  // corner would give 101 there.
  const PixelRect written = ScaleFrameRect(frame, {0, 0, 3, 3}, {-1, -1, 3, 3}, TestColours<std::uint32_t>(),
                                           PixelTarget<std::uint32_t>{window.data(), 2, 2, 2});
  EXPECT_EQ(written.x, 0);
  EXPECT_EQ(written.y, 0);
  EXPECT_EQ(written.width, 2);
  EXPECT_EQ(written.height, 2);
  EXPECT_EQ(window, (std::vector<std::uint32_t>{105, 106, 108, 109}));
}

}  // namespace
}  // namespace morvetha

#include "host/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvetha {
namespace {

struct RectCase {
  const char* name;
  PixelRect changed;
  int frame_width, frame_height, window_width, window_height;
  PixelRect expected;
};

TEST(FrameScaler, ChangedRectanglesCoverTheirWindowPixels) {
  const RectCase cases[] = {
      {"whole 640 x 350 frame doubled", {0, 0, 640, 350}, 640, 350, 1280, 700, {0, 0, 1280, 700}},
      {"one text cell doubled", {80, 140, 8, 14}, 640, 350, 1280, 700, {160, 280, 16, 28}},
      {"1 x window", {80, 140, 8, 14}, 640, 350, 640, 350, {80, 140, 8, 14}},
      {"first row of 640 x 200 takes 4 rows", {0, 0, 640, 1}, 640, 200, 1280, 700, {0, 0, 1280, 4}},
      {"second row of 640 x 200 takes 3 rows", {0, 1, 640, 1}, 640, 200, 1280, 700, {0, 4, 1280, 3}},
      {"last row of 640 x 200", {0, 199, 640, 1}, 640, 200, 1280, 700, {0, 697, 1280, 3}},
      {"clipped to the frame", {630, 340, 40, 40}, 640, 350, 1280, 700, {1260, 680, 20, 20}},
      {"negative corner clipped", {-5, -5, 10, 10}, 640, 350, 1280, 700, {0, 0, 10, 10}},
      {"outside the frame", {640, 0, 10, 10}, 640, 350, 1280, 700, {0, 0, 0, 0}},
      {"empty", {10, 10, 0, 5}, 640, 350, 1280, 700, {0, 0, 0, 0}},
  };
  for (const RectCase& c : cases) {
    const PixelRect rect = WindowRectOf(c.changed, c.frame_width, c.frame_height, c.window_width, c.window_height);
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
  std::array<Pixel, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<Pixel>(100 + i);
  return colours;
}

TEST(FrameScaler, DoublesEachPixelIntoABlock) {
  const std::uint8_t frame_pixels[] = {1, 2,
                                       3, 15};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 2, 2, &palette};
  // Pitch 5: the fifth pixel of each row lies outside the window.
  std::vector<std::uint32_t> window(5 * 4, 0);
  const PixelRect written = ScaleFrameRect(frame, {0, 0, 2, 2}, TestColours<std::uint32_t>(),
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
  std::vector<std::uint16_t> window(7, 0);
  ScaleFrameRect(frame, {0, 0, 1, 2}, TestColours<std::uint16_t>(),
                 PixelTarget<std::uint16_t>{window.data(), 1, 1, 7});
  EXPECT_EQ(window, (std::vector<std::uint16_t>{104, 104, 104, 104, 105, 105, 105}));
}

TEST(FrameScaler, WritesOnlyTheChangedPart) {
  const std::uint8_t frame_pixels[] = {1, 2, 3,
                                       4, 5, 6};
  const std::array<Rgb, 16> palette{};
  const FrameView frame{frame_pixels, 3, 2, &palette};
  std::vector<std::uint32_t> window(6 * 4, 0);
  const PixelRect written = ScaleFrameRect(frame, {1, 1, 1, 1}, TestColours<std::uint32_t>(),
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

}  // namespace
}  // namespace morvetha

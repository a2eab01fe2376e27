/*
 * Checks where PlaceFrame puts the frame in a window and how large it gets. A table compares exact
 * rectangles: the largest whole multiple of 640 x 350 (640 x 480 with four_three) that fits,
 * centred, or a fraction when not even 1 x fits. A sweep over many window sizes then checks that
 * the area stays inside the window and has pixels.
 */
#include "host/sdl/frame_placement.h"

#include <gtest/gtest.h>

namespace morvetha {
namespace {

struct PlacementCase {
  const char* name;
  int window_width, window_height;
  bool four_three;
  PixelRect area;
  // 0 when no whole multiple fits. The side that runs out first then sets the fraction and the
  // other is rounded: 500 x 300 gives 350 * 500 / 640 = 273.4, so 273 rows, with (300 - 273) / 2 =
  // 13 rows above.
  int whole_scale;
};

TEST(FramePlacement, LargestWholeScaleCentredElseTheFractionThatFits) {
  const PlacementCase cases[] = {
      {"the opening window at 2 x", 1280, 700, false, {0, 0, 1280, 700}, 2},
      {"the opening window at 1 x", 640, 350, false, {0, 0, 640, 350}, 1},
      {"a wider window centres both ways", 1000, 700, false, {180, 175, 640, 350}, 1},
      {"a taller window centres down", 1280, 1024, false, {0, 162, 1280, 700}, 2},
      {"a full HD desktop at 3 x", 1920, 1080, false, {0, 15, 1920, 1050}, 3},
      {"one pixel short of 2 x", 1279, 700, false, {319, 175, 640, 350}, 1},
      {"an odd margin rounds the left one down", 641, 351, false, {0, 0, 640, 350}, 1},
      {"4:3 in the opening window", 1280, 700, true, {320, 110, 640, 480}, 1},
      {"4:3 on a 1280 x 1024 desktop at 2 x", 1280, 1024, true, {0, 32, 1280, 960}, 2},
      {"4:3 on a full HD desktop", 1920, 1080, true, {320, 60, 1280, 960}, 2},
      {"4:3 exactly 1 x", 640, 480, true, {0, 0, 640, 480}, 1},
      {"smaller than 1 x: the width sets the fraction", 320, 300, false, {0, 62, 320, 175}, 0},
      {"smaller than 1 x: the height sets the fraction", 600, 175, false, {140, 0, 320, 175}, 0},
      {"a fraction's height rounds to nearest", 500, 300, false, {0, 13, 500, 273}, 0},
      {"4:3 smaller than 1 x", 640, 240, true, {160, 0, 320, 240}, 0},
      {"4:3 with a window too short but wide", 1280, 479, true, {320, 0, 639, 479}, 0},
      {"a window of no size", 0, 700, false, {0, 0, 0, 0}, 0},
  };
  for (const PlacementCase& c : cases) {
    const FramePlacement placement = PlaceFrame(c.window_width, c.window_height, c.four_three);
    EXPECT_TRUE(SameRect(placement.area, c.area))
        << c.name << ": " << placement.area.x << "," << placement.area.y << " " << placement.area.width << "x"
        << placement.area.height;
    EXPECT_EQ(placement.wholeScale, c.whole_scale) << c.name;
  }
}

TEST(FramePlacement, TheAreaNeverLeavesTheWindow) {
  for (const bool four_three : {false, true}) {
    // The odd steps give both even and odd margins. The sweep starts at 1 x 1, where the height of
    // 350 / 640 has to round up to 1 for the area not to be empty.
    for (int width = 1; width <= 1400; width += 37) {
      for (int height = 1; height <= 1100; height += 41) {
        const PixelRect area = PlaceFrame(width, height, four_three).area;
        ASSERT_GE(area.x, 0) << width << "x" << height;
        ASSERT_GE(area.y, 0) << width << "x" << height;
        ASSERT_LE(area.x + area.width, width) << width << "x" << height;
        ASSERT_LE(area.y + area.height, height) << width << "x" << height;
        ASSERT_FALSE(area.empty()) << width << "x" << height;
      }
    }
  }
}

}  // namespace
}  // namespace morvetha

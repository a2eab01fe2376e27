#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "host/memory/memory_host.h"
#include "platform/clipped_line.h"
#include "platform/screen.h"

namespace morvetha {
namespace {

using Pixels = std::vector<std::pair<std::int64_t, std::int64_t>>;

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// The whole line, one pixel per step of its longer axis, kept where it lies
// inside the box: the definition, walked step by step.
Pixels ReferenceLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, const PixelBox& box) {
  const bool xMajor = Abs(x1 - x0) >= Abs(y1 - y0);
  const std::int64_t n = xMajor ? Abs(x1 - x0) : Abs(y1 - y0);
  const std::int64_t m = xMajor ? Abs(y1 - y0) : Abs(x1 - x0);
  const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  Pixels pixels;
  for (std::int64_t i = 0; i <= n; ++i) {
    const std::int64_t k = n == 0 ? 0 : (2 * i * m + n) / (2 * n);
    const std::int64_t x = x0 + sx * (xMajor ? i : k);
    const std::int64_t y = y0 + sy * (xMajor ? k : i);
    if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) pixels.emplace_back(x, y);
  }
  return pixels;
}

Pixels ClippedLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, const PixelBox& box) {
  Pixels pixels;
  ForEachClippedLinePixel(x0, y0, x1, y1, box, [&](std::int64_t x, std::int64_t y) { pixels.emplace_back(x, y); });
  return pixels;
}

const PixelBox kBox{10, 5, 40, 30};

TEST(ClippedLine, EndsAreOnTheLineAndHalvesRoundAwayFromTheStart) {
  const PixelBox all{-100, -100, 100, 100};
  EXPECT_EQ(ClippedLine(0, 0, 4, 1, all), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(ClippedLine(4, 1, 0, 0, all), (Pixels{{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(ClippedLine(3, 3, 3, 3, all), (Pixels{{3, 3}}));
  EXPECT_EQ(ClippedLine(0, 0, -3, 3, all), (Pixels{{0, 0}, {-1, 1}, {-2, 2}, {-3, 3}}));
  EXPECT_EQ(ClippedLine(0, 0, 1, -5, all).back(), (std::pair<std::int64_t, std::int64_t>{1, -5}));
}

TEST(ClippedLine, LinesCrossingEachEdgeMatchTheWholeLine) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
  };
  const Case cases[] = {
      {0, 12, 25, 17},   {25, 17, 60, 20},  {20, 0, 28, 20},   {22, 20, 31, 45},  // left, right, top, bottom
      {0, 0, 50, 35},    {50, 0, 0, 35},    {9, 4, 41, 31},    {41, 31, 9, 4},    // diagonals through corners
      {0, 5, 100, 5},    {10, -50, 10, 80}, {40, 30, 40, 30},  {41, 30, 41, 30},  // along edges, single pixels
      {0, 40, 50, 39},   {-5, 4, 60, 4},    {11, 6, 39, 29},   {5, 31, 45, 4},    // outside, inside, steep
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClippedLine(c.x0, c.y0, c.x1, c.y1, kBox), ReferenceLine(c.x0, c.y0, c.x1, c.y1, kBox))
        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
  }
}

TEST(ClippedLine, ManyLinesAroundTheBoxMatchTheWholeLine) {
  std::mt19937 random(437);
  std::uniform_int_distribution<int> coordinate(-40, 80);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t x0 = coordinate(random), y0 = coordinate(random);
    const std::int64_t x1 = coordinate(random), y1 = coordinate(random);
    ASSERT_EQ(ClippedLine(x0, y0, x1, y1, kBox), ReferenceLine(x0, y0, x1, y1, kBox))
        << x0 << "," << y0 << " - " << x1 << "," << y1;
  }
}

TEST(ClippedLine, FarEndsAtTheLimitsOfSixteenBitCoordinates) {
  // Symbol coordinates of +-32768 scaled to pixels, and beyond.
  const PixelBox screen{0, 70, 639, 349};
  const std::int64_t far = 57468;  // 32767 x 1.7538
  struct Case {
    std::int64_t x0, y0, x1, y1;
  };
  const Case cases[] = {
      {-far, -far, far, far}, {far, -far, -far, far}, {-far, 200, far, 201}, {300, -far, 301, far},
      {-far, 100, 100, far},  {far, far, far - 1, -far}, {-far, -far, -far + 5, far},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClippedLine(c.x0, c.y0, c.x1, c.y1, screen), ReferenceLine(c.x0, c.y0, c.x1, c.y1, screen))
        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
  }
}

TEST(ClippedLine, EndsAtTheCoordinateLimitStayExact) {
  // Too long to walk whole: check each pixel in the box against the line's
  // formula for the step that reaches its column.
  const PixelBox screen{0, 0, 639, 349};
  const std::int64_t l = kLineCoordinateLimit;
  const std::int64_t x0 = -l, y0 = -l / 3, x1 = l, y1 = l / 3 + 350;
  const Pixels pixels = ClippedLine(x0, y0, x1, y1, screen);
  ASSERT_FALSE(pixels.empty());
  const std::int64_t n = x1 - x0, m = y1 - y0;
  for (const auto& [x, y] : pixels) {
    const std::int64_t i = x - x0;
    EXPECT_EQ(y, y0 + (2 * i * m + n) / (2 * n)) << x;
  }
  // Every column whose line pixel is inside is drawn.
  std::int64_t expected = 0;
  for (std::int64_t x = 0; x <= 639; ++x) {
    const std::int64_t y = y0 + (2 * (x - x0) * m + n) / (2 * n);
    expected += y >= 0 && y <= 349;
  }
  EXPECT_EQ(static_cast<std::int64_t>(pixels.size()), expected);
}

TEST(ScreenLine, LineToDrawsExactlyTheClippedPixelsAndMovesTheCurrentPoint) {
  MemoryHost host;
  Screen screen(host);
  ASSERT_TRUE(screen.SetScreenMode(2));
  screen.SetViewport(0, 40, 639, 199);
  screen.SetWindow(0, 0, 639, 159);
  // A star of lines from a point inside to points far outside.
  const int ends[][2] = {{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}, {-32768, 80},
                         {700, 80},        {300, -32768},   {300, 32767},   {600, 150}};
  for (const auto& end : ends) {
    screen.SetPoint(300, 80, 1);
    screen.LineTo(end[0], end[1], 1);
  }
  std::vector<std::uint8_t> expected(640 * 200, 0);
  const PixelBox box{0, 40, 639, 199};
  for (const auto& end : ends) {
    for (const auto& [x, y] : ReferenceLine(300, 119, end[0], 199 - end[1], box)) expected[y * 640 + x] = 1;
  }
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(screen.Pixel(x, y), expected[y * 640 + x]) << x << "," << y;
  }
  // The end outside became the current point: a line from it comes back in.
  screen.ClearScreen();
  screen.SetPoint(-100, 80, 0);
  screen.LineTo(10, 80, 1);
  EXPECT_EQ(screen.Pixel(0, 119), 1);
  EXPECT_EQ(screen.Pixel(10, 119), 1);
  EXPECT_EQ(screen.Pixel(11, 119), 0);
  // So did the end of a line wholly outside.
  screen.LineTo(700, 0, 1);
  screen.LineTo(600, 0, 1);
  EXPECT_EQ(screen.Pixel(639, 199), 1);
  EXPECT_EQ(screen.Pixel(600, 199), 1);
  EXPECT_EQ(screen.Pixel(599, 199), 0);
}

}  // namespace
}  // namespace morvetha

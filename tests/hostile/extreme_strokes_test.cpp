// Strokes far outside what they are drawn in: lines at the 16-bit limits
// and lines across every edge are clipped to the box or the drawing area,
// change nothing outside it, and are saved exactly as stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hostile/font_model.h"
#include "hostile/hostile_run.h"

namespace morvetha {
namespace {

using testing::HostileRun;
using testing::Pairs;
using testing::StrokeBytes;

constexpr std::int16_t kMin = -32768;
constexpr std::int16_t kMax = 32767;

// Symbol 11: a cross whose arms reach 2,000 units out, past every edge of
// a code box and of the drawing area, also after the symbol page's origin
// is added. Symbol 12: the same at the 16-bit limits, with both diagonals.
const Pairs kCross = {{-2000, 0}, {2000, 0}, {-64, 0}, {0, -2000}, {0, 2000}};
const Pairs kLimits = {{kMin, kMin}, {kMax, kMax}, {-64, 0}, {kMin, kMax}, {kMax, kMin}, {-64, 0},
                       {kMin, 0},    {kMax, 0},    {-64, 0}, {0, kMin},    {0, kMax}};

// Ten short symbols, then symbols 11 and 12 as given.
std::string Index(const Pairs& eleven, const Pairs& twelve) {
  std::string index;
  for (int k = 1; k <= 10; ++k) index += std::to_string(k) + " 0 1\r\n";
  return index + "11 0 " + std::to_string(eleven.size()) + "\r\n12 0 " + std::to_string(twelve.size()) + "\r\n";
}

std::string Strokes(const Pairs& eleven, const Pairs& twelve) {
  return StrokeBytes(Pairs(10, {1, 1})) + StrokeBytes(eleven) + StrokeBytes(twelve);
}

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Frame FrameOf(const Screen& screen) {
  Frame frame;
  frame.width = screen.Width();
  frame.height = screen.Height();
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) frame.pixels.push_back(screen.Pixel(x, y));
  }
  return frame;
}

// Symbols 11 and 12 assigned to codes 33 and 34 from symbol page 2; then
// the symbol page shown (page 2, or page 1 after PgUp) and a save, whose
// full redraw is the frame compared.
struct Session {
  Session(const Pairs& eleven, const Pairs& twelve, bool backToPageOne) : run(Index(eleven, twelve), Strokes(eleven, twelve)) {
    run.host.Press(MemoryHost::kPgDn).Press(MemoryHost::kF1).Press(MemoryHost::kF1 + 1);
    if (backToPageOne) run.host.Press(MemoryHost::kPgUp);
    run.Save("EXTREME.FNT");
    run.Run();
    frame = FrameOf(run.program->screen);
  }
  HostileRun run;
  Frame frame;
};

struct Rect {
  int left, top, right, bottom;  // inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The blank inside of a code box around (x, y), up to its frame.
Rect BoxInside(const Frame& blank, int x, int y) {
  Rect r{x, y, x, y};
  while (blank.at(r.left - 1, y) == 0) --r.left;
  while (blank.at(r.right + 1, y) == 0) ++r.right;
  while (blank.at(x, r.top - 1) == 0) --r.top;
  while (blank.at(x, r.bottom + 1) == 0) ++r.bottom;
  return r;
}

// Pixels of row 1 hold the last stroke offset read, which depends on the
// symbols' sizes; everything below must differ only inside `inside`.
std::vector<std::string> ChangesOutside(const Frame& drawn, const Frame& blank, const std::vector<Rect>& inside,
                                        int firstRow) {
  std::vector<std::string> outside;
  for (int y = firstRow; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if (drawn.at(x, y) == blank.at(x, y)) continue;
      bool allowed = false;
      for (const Rect& r : inside) allowed = allowed || r.Contains(x, y);
      if (!allowed && outside.size() < 5) outside.push_back(std::to_string(x) + "," + std::to_string(y));
    }
  }
  return outside;
}

// Which edges of `r` carry a stroke pixel that the blank frame lacks, as
// "LRTB" with a dot for each edge without one.
std::string EdgesCrossed(const Frame& drawn, const Frame& blank, const Rect& r) {
  auto newAt = [&](int x, int y) { return drawn.at(x, y) != 0 && blank.at(x, y) == 0; };
  bool left = false, right = false, top = false, bottom = false;
  for (int y = r.top; y <= r.bottom; ++y) {
    left = left || newAt(r.left, y);
    right = right || newAt(r.right, y);
  }
  for (int x = r.left; x <= r.right; ++x) {
    top = top || newAt(x, r.top);
    bottom = bottom || newAt(x, r.bottom);
  }
  return std::string(left ? "L" : ".") + (right ? "R" : ".") + (top ? "T" : ".") + (bottom ? "B" : ".");
}

TEST(ExtremeStrokes, CodeBoxesClipLinesAtTheLimitsAndAcrossEveryEdge) {
  const Session blank({}, {}, true);
  const Session drawn(kCross, kLimits, true);
  ASSERT_EQ(drawn.frame.height, 350);
  // Slots 1 and 2 have their box centres at (80, 91) and (216, 91) in the
  // 640 x 350 mode.
  const Rect box1 = BoxInside(blank.frame, 80, 91);
  const Rect box2 = BoxInside(blank.frame, 216, 91);
  EXPECT_EQ(box1.right - box1.left, box2.right - box2.left);
  EXPECT_EQ(ChangesOutside(drawn.frame, blank.frame, {box1, box2}, 14), std::vector<std::string>{});
  EXPECT_EQ(EdgesCrossed(drawn.frame, blank.frame, box1), "LRTB");
  EXPECT_EQ(EdgesCrossed(drawn.frame, blank.frame, box2), "LRTB");
  // Both lines through the origin meet at the box's centre pixel.
  EXPECT_NE(drawn.frame.at(80, 91), 0);
  EXPECT_NE(drawn.frame.at(216, 91), 0);

  std::vector<std::int16_t> words = {2, static_cast<std::int16_t>(kCross.size()), static_cast<std::int16_t>(kLimits.size())};
  for (const Pairs* pairs : {&kCross, &kLimits}) {
    for (auto [x, y] : *pairs) {
      words.push_back(x);
      words.push_back(y);
    }
  }
  words.push_back(0);
  EXPECT_EQ(drawn.run.Saved("EXTREME.FNT"), testing::FontFileBytes(words));
}

TEST(ExtremeStrokes, SymbolPageClipsToTheDrawingArea) {
  const Session blank({}, {}, false);
  const Session drawn(kCross, kLimits, false);
  // The drawing area is text rows 6 to 25: pixel rows 70 to 349.
  const Rect area{0, 70, 639, 349};
  EXPECT_EQ(ChangesOutside(drawn.frame, blank.frame, {area}, 14), std::vector<std::string>{});
  EXPECT_EQ(EdgesCrossed(drawn.frame, blank.frame, area), "LRTB");
}

// A symbol of 500 pairs whose 499 lines run between the corners of the
// 16-bit range, across the drawing area or far outside it: every redraw
// clips each of them, and a hundred redraws leave the same frame as the
// first. The high corner leaves room for the symbol page's origin, whose
// sum with a coordinate is taken in 16 bits.
TEST(ExtremeStrokes, RedrawsOfFiveHundredLinesAtTheLimitsRepeatExactly) {
  constexpr std::int16_t kHigh = kMax - 400;
  Pairs corners;
  for (int j = 0; j < 500; ++j) {
    corners.emplace_back(j % 2 == 0 ? kMin : kHigh, j % 4 < 2 ? kMin : kHigh);
  }
  const std::string index = "1 0 500\r\n2 0 1\r\n";
  const std::string strokes = StrokeBytes(corners) + StrokeBytes({{1, 1}});
  HostileRun once(index, strokes);
  once.Run();
  // On the symbol page, with the origin (360, 210) added, the diagonals
  // are the window lines x + y = 169, through the left and bottom edges,
  // and y = x - 150, through the bottom and top edges; the lines along the
  // range's edges lie far outside the area.
  HostileRun empty("1 0 0\r\n2 0 1\r\n", StrokeBytes({{1, 1}}));
  empty.Run();
  EXPECT_EQ(EdgesCrossed(FrameOf(once.program->screen), FrameOf(empty.program->screen), Rect{0, 70, 639, 349}),
            "L.TB");
  HostileRun often(index, strokes);
  for (int i = 0; i < 50; ++i) often.host.Press(MemoryHost::kPgDn).Press(MemoryHost::kPgUp);
  // F1 and back to slot 1, so that the cursor marker stands where it did.
  often.host.Press(MemoryHost::kF1).Press(MemoryHost::kLeft);
  often.Save("CORNERS.FNT");
  often.Run();
  const Frame first = FrameOf(once.program->screen);
  const Frame last = FrameOf(often.program->screen);
  // Only code slot 1, now holding symbol 1, and its number line "[ 1 ]"
  // (text row 6, columns 1 to 8) may differ.
  const Rect box1 = BoxInside(first, 80, 91);
  const Rect numberLine = {0, 70, 63, 83};
  EXPECT_EQ(ChangesOutside(last, first, {box1, numberLine}, 14), std::vector<std::string>{});
  int differing = 0;
  for (int y = box1.top; y <= box1.bottom; ++y) {
    for (int x = box1.left; x <= box1.right; ++x) differing += last.at(x, y) != first.at(x, y) ? 1 : 0;
  }
  EXPECT_GT(differing, 0);
  std::vector<std::int16_t> words = {1, 500};
  for (auto [x, y] : corners) {
    words.push_back(x);
    words.push_back(y);
  }
  words.push_back(0);
  EXPECT_EQ(often.Saved("CORNERS.FNT"), testing::FontFileBytes(words));
}

}  // namespace
}  // namespace morvetha

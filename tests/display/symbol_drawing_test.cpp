/*
 * Each test loads a small library, sets a viewport and window, calls DrawSymbol and compares the
 * lit pixels with an exact set. DrawSymbol also writes the symbol's offset as text in row 1, which
 * is why the pixel checks start at kAreaTop and the text has checks of its own. The library's pair
 * lists are numbered from 1, in the order given to the fixture. The viewport and window must be in
 * force before the call, since the strokes are placed and clipped by them.
 */
#include "display/symbol_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display_fixture.h"

namespace morvetha::testing {
namespace {

// In the 640 x 200 mode's drawing area, window (x, y) is pixel (x, 199 - y).
constexpr int kAreaTop = 40;
// Holds only where one window unit is one pixel row and the bottom row is 199; in the 640 x 350
// mode the bottom row is 349.
int Row(int windowY) { return 199 - windowY; }

struct StrokeCase {
  const char* name;
  // Offsets from the origin, y upwards. The pair (-64, 0) after a stroke's first pair lifts the
  // pen.
  Pairs pairs;
  std::int16_t originX, originY;
  std::set<Pixel> expected;
};

void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

class DrawSymbolStrokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(DrawSymbolStrokes, DrawsExactlyTheStrokePixels) {
  const StrokeCase& c = GetParam();
  DisplayFixture fixture(Mode::k640x200, {c.pairs});
  SetDrawingArea(fixture.screen(), fixture.drawing().display);

  // Several cases have a pair at the origin itself and expect it lit, so the origin's background
  // pixel has to be set before the strokes, not after them.
  DrawSymbol(fixture.drawing(), 1, c.originX, c.originY);

  EXPECT_EQ(fixture.LitPixels(kAreaTop), c.expected);
}

// The marker counts only after a stroke has begun. The first pair of a stroke is taken as a point
// whatever it holds, so a leading (-64, 0) with origin 100 lands on column 100 - 64 = 36. Of two
// markers in a row, the first ends the stroke and the second starts the next. A pair above the
// area still anchors its line: from window y 300 down to 150, the part from y 159 shows. In the
// last case -32768 + -32768 = -65536, which is 0 in 16 bits, giving pixel (0, 199).
INSTANTIATE_TEST_SUITE_P(
    PenUpAndStrokes, DrawSymbolStrokes,
    ::testing::Values(
        StrokeCase{"OnePairIsOnePixel", {{5, 7}}, 100, 100, {{105, Row(107)}}},
        StrokeCase{"PairsAreJoinedByLines",
                   {{0, 0}, {4, 0}, {4, 3}},
                   100, 100,
                   Union({Span(100, Row(100), 104, Row(100)), Span(104, Row(100), 104, Row(103))})},
        StrokeCase{"MarkerSplitsStrokes",
                   {{0, 0}, {3, 0}, {-64, 0}, {0, 10}, {3, 10}},
                   100, 100,
                   Union({Span(100, Row(100), 103, Row(100)), Span(100, Row(110), 103, Row(110))})},
        StrokeCase{"MarkerAtTheEndDrawsNothingMore",
                   {{0, 0}, {2, 0}, {-64, 0}},
                   100, 100,
                   Span(100, Row(100), 102, Row(100))},
        StrokeCase{"MarkerAloneIsAPointLeftOfTheOrigin", {{-64, 0}}, 100, 100, {{36, Row(100)}}},
        StrokeCase{"MarkerFirstIsJoinedToTheNextPair",
                   {{-64, 0}, {-64, 4}},
                   100, 100,
                   Span(36, Row(100), 36, Row(104))},
        StrokeCase{"SecondOfTwoMarkersStartsTheStroke",
                   {{0, 5}, {-64, 0}, {-64, 0}, {-64, 3}},
                   100, 100,
                   Union({{{100, Row(105)}}, Span(36, Row(100), 36, Row(103))})},
        StrokeCase{"OnePairStrokeAfterAMarker",
                   {{0, 0}, {-64, 0}, {7, 7}},
                   100, 100,
                   {{100, Row(100)}, {107, Row(107)}}},
        StrokeCase{"XOfTheMarkerWithAnotherYIsAPair",
                   {{-64, 5}, {-64, 1}, {-64, -2}},
                   100, 100,
                   Span(36, Row(105), 36, Row(98))},
        StrokeCase{"FirstPairOutsideTheAreaStillStartsTheLine",
                   {{0, 200}, {0, 50}},
                   100, 100,
                   Span(100, kAreaTop, 100, Row(150))},
        StrokeCase{"SumsWrapAt16Bits", {{-32768, -32768}}, -32768, -32768, {{0, Row(0)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawSymbolTest, TheOriginPixelIsSetToTheBackground) {
  // Symbol 1 is a level line through pixel (100, 99); symbol 2 has one pair
  // well away from its origin.
  DisplayFixture fixture(Mode::k640x200, {{{-10, 0}, {10, 0}}, {{0, 30}}});
  DisplayContext& drawing = fixture.drawing();
  SetDrawingArea(drawing.screen, drawing.display);
  DrawSymbol(drawing, 1, 100, 100);
  const std::set<Pixel> line = Span(90, Row(100), 110, Row(100));
  // The line crosses its own origin without a gap, so the holes checked later can come only from
  // the draws that follow.
  ASSERT_EQ(fixture.LitPixels(kAreaTop), line);

  struct Erase {
    std::int16_t symbol, originX;
    std::set<Pixel> added;
  };
  // Symbol 0 has no pairs: only its origin is drawn, in the background.
  for (const Erase& erase : {Erase{2, 95, {{95, Row(130)}}}, Erase{0, 105, {}}}) {
    // Both origins lie on the line of symbol 1, at columns 95 and 105, so clearing them shows as
    // two holes. Symbol 2's single pair lands 30 rows higher and cannot fill its own hole.
    DrawSymbol(drawing, erase.symbol, erase.originX, 100);
  }
  std::set<Pixel> expected = line;
  expected.erase({95, Row(100)});
  expected.erase({105, Row(100)});
  expected.insert({95, Row(130)});
  EXPECT_EQ(fixture.LitPixels(kAreaTop), expected);
}

TEST(DrawSymbolTest, RefusedSymbolDrawsNothingNotEvenTheOrigin) {
  // One pair list too long for the point buffer. It becomes symbol 2, whose number is in range, so
  // it is refused for its length alone.
  Pairs tooLong(501, {1, 1});
  DisplayFixture fixture(Mode::k640x200, {{{-10, 0}, {10, 0}}, tooLong});
  DisplayContext& drawing = fixture.drawing();
  SetDrawingArea(drawing.screen, drawing.display);
  DrawSymbol(drawing, 1, 100, 100);
  const std::set<Pixel> line = Span(90, Row(100), 110, Row(100));
  // The text left by the accepted draw of symbol 1. A refused call must leave it alone too, so the
  // refusal has to come before the offset is written.
  const std::string offsetText = fixture.RowText(1, 70, 4);

  // SymbolCount is 2: numbers above it, below 0, and a symbol of more pairs
  // than the buffer holds are refused.
  for (std::int16_t refused : {std::int16_t{2}, std::int16_t{3}, std::int16_t{-1},
                               std::int16_t{2001}, std::int16_t{32767}}) {
    SCOPED_TRACE(refused);
    // The origin is in the middle of the line, so a refused call that still cleared it would leave
    // a gap at column 100.
    DrawSymbol(drawing, refused, 100, 100);
    EXPECT_EQ(fixture.LitPixels(kAreaTop), line);
    EXPECT_EQ(fixture.RowText(1, 70, 4), offsetText);
  }
}

// Each pair adds 4 to the offset: 2 * 4 = 8, then 8 + 127 * 4 = 516. A number is written with a
// space before and after it, so " 516 " fills columns 70 to 74 and leaves the cursor at 75. " 8 "
// covers only 70 to 72, and the 6 in column 73 stays.
TEST(DrawSymbolTest, ShowsTheOffsetAtRowOneColumnSeventy) {
  // Offsets: symbol 1 at 0, 2 at 8, 3 at 516.
  DisplayFixture fixture(Mode::k640x200, {Pairs(2, {0, 0}), Pairs(127, {0, 0}), {{0, 0}}});
  Screen& screen = fixture.screen();
  SetDrawingArea(screen, fixture.drawing().display);
  const struct {
    std::int16_t n;
    const char* row;  // columns 70 to 80 afterwards
    int cursorColumn;
  } steps[] = {
      {3, " 516       ", 75},
      {2, " 8 6       ", 73},  // the tail of the longer number stays
      {0, " 0 6       ", 73},
  };
  screen.SetTextCursor(1, 70);
  // Blanks all eleven columns that are compared, so what stands after a short number can come only
  // from an earlier step.
  screen.WriteText("           ");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.n);
    // Moves the cursor away, so the number lands in row 1 only if DrawSymbol places the cursor
    // itself.
    screen.SetTextCursor(10, 1);
    DrawSymbol(fixture.drawing(), step.n, 100, 100);
    EXPECT_EQ(fixture.RowText(1, 70, 11), step.row);
    EXPECT_EQ(screen.CursorRow(), 1);
    EXPECT_EQ(screen.CursorColumn(), step.cursorColumn);
  }
}

TEST(DrawSymbolTest, StrokesAreCutAtTheViewport) {
  // A level line far wider than a 21-pixel viewport.
  DisplayFixture fixture(Mode::k640x200, {{{-100, 0}, {100, 0}}});
  Screen& screen = fixture.screen();
  // The viewport's 21 columns and rows carry window units 0 to 20, one per pixel. Origin (10, 10)
  // is pixel (310, 100), and the line from x -90 to 110 is cut to 0 to 20, columns 300 to 320.
  screen.SetViewport(300, 90, 320, 110);
  screen.SetWindow(0.0f, 0.0f, 20.0f, 20.0f);

  DrawSymbol(fixture.drawing(), 1, 10, 10);

  EXPECT_EQ(fixture.LitPixels(kAreaTop), Span(300, 100, 320, 100));
}

}  // namespace
}  // namespace morvetha::testing

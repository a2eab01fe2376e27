#include "display/redraw_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"

namespace morvetha::testing {
namespace {

struct PagePosition {
  int labelRow, labelColumn;
  int originX;
  int originRow640x200, originRow640x350;  // screen pixel rows
};

constexpr PagePosition kPositions[10] = {
    {8, 40, 360, 79, 139},   {8, 50, 440, 79, 139},   {8, 60, 520, 79, 139},
    {8, 70, 600, 79, 139},   {14, 40, 360, 127, 223}, {14, 50, 440, 127, 223},
    {14, 60, 520, 127, 223}, {14, 70, 600, 127, 223}, {20, 40, 360, 175, 307},
    {20, 50, 440, 175, 307}};

int OriginRow(Mode mode, const PagePosition& p) {
  return mode == Mode::k640x350 ? p.originRow640x350 : p.originRow640x200;
}

std::vector<Pairs> Repeated(int count, const Pairs& pairs) { return std::vector<Pairs>(count, pairs); }

// Position e's key label "Fe" and the number line of `symbol` below it.
void ExpectLabels(const DisplayFixture& fixture, int e, int symbol) {
  const PagePosition& p = kPositions[e - 1];
  const std::string key = "F" + std::to_string(e) + " ";
  EXPECT_EQ(fixture.RowText(p.labelRow, p.labelColumn, static_cast<int>(key.size())), key);
  const std::string number = "[ " + std::to_string(symbol) + " ]";
  EXPECT_EQ(fixture.RowText(p.labelRow + 1, p.labelColumn - 1, static_cast<int>(number.size())), number);
}

class SymbolPageModes : public ::testing::TestWithParam<Mode> {};

TEST_P(SymbolPageModes, EachPositionHasItsOriginLabelAndNumberLine) {
  // Every symbol is one pair at its origin: a single pixel.
  DisplayFixture fixture(GetParam(), Repeated(25, {{0, 0}}));
  DisplayContext& drawing = fixture.drawing();
  const Screen& screen = drawing.screen;

  RedrawScreen(drawing, 1, 2, fixture.assignments());

  for (int e = 1; e <= 10; ++e) {
    SCOPED_TRACE("position " + std::to_string(e));
    const PagePosition& p = kPositions[e - 1];
    const int row = OriginRow(GetParam(), p);
    EXPECT_EQ(screen.Pixel(p.originX, row), fixture.StrokeColour());
    for (int d : {-1, 1}) {
      EXPECT_EQ(screen.Pixel(p.originX + d, row), 0);
      EXPECT_EQ(screen.Pixel(p.originX, row + d), 0);
    }
    ExpectLabels(fixture, e, 10 + e);
  }
}

TEST_P(SymbolPageModes, RowsOneToFiveSurviveARedraw) {
  // Symbol 1 reaches far above the drawing area.
  DisplayFixture fixture(GetParam(), {{{0, 0}, {0, 400}}, {{0, 0}}});
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  const int areaTop = GetParam() == Mode::k640x350 ? 70 : 40;
  screen.SetTextCursor(2, 1);
  screen.WriteText("Help line two");
  screen.SetPoint(500, areaTop - 1, 7);  // the last pixel row of text row 5
  screen.SetPoint(630, areaTop, 7);      // the first of the drawing area
  screen.SetPoint(630, screen.Height() - 1, 7);

  RedrawScreen(drawing, 1, 1, fixture.assignments());

  EXPECT_EQ(fixture.RowText(2, 1, 13), "Help line two");
  EXPECT_NE(screen.Pixel(500, areaTop - 1), 0);
  EXPECT_EQ(screen.Pixel(630, areaTop), 0);
  EXPECT_EQ(screen.Pixel(630, screen.Height() - 1), 0);
  // The tall stroke is cut at the drawing area's top edge.
  EXPECT_EQ(screen.Pixel(360, areaTop), fixture.StrokeColour());
  EXPECT_EQ(screen.Pixel(360, areaTop - 1), 0);
  // The code panel rewrote the labels of slots 1 and 2 in row 5.
  EXPECT_EQ(fixture.RowText(5, 1, 9), " 33  (!) ");
  EXPECT_EQ(fixture.RowText(5, 18, 9), " 34  (\") ");
}

INSTANTIATE_TEST_SUITE_P(Modes, SymbolPageModes, ::testing::Values(Mode::k640x200, Mode::k640x350),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

TEST(SymbolPageTest, LastPageShowsLabelsButNoStrokesForRefusedNumbers) {
  // A short level line per symbol; SymbolCount is 12, so page 2 shows
  // symbols 11 and 12 and refuses 13 to 20.
  DisplayFixture fixture(Mode::k640x200, Repeated(12, {{0, 0}, {6, 0}}));
  DisplayContext& drawing = fixture.drawing();
  const Screen& screen = drawing.screen;

  RedrawScreen(drawing, 1, 2, fixture.assignments());

  for (int e = 1; e <= 10; ++e) {
    SCOPED_TRACE("position " + std::to_string(e));
    const PagePosition& p = kPositions[e - 1];
    const std::set<Pixel> stroke = Span(p.originX, p.originRow640x200, p.originX + 6, p.originRow640x200);
    std::set<int> colours;
    for (auto [x, y] : stroke) colours.insert(screen.Pixel(x, y));
    EXPECT_EQ(colours, std::set<int>{e <= 2 ? 1 : 0});
    ExpectLabels(fixture, e, 10 + e);
  }
}

TEST(SymbolPageTest, LabelsReplaceTheStrokesInTheirCells) {
  // Symbol 1 runs level through text row 8, across the labels F1 and F2.
  DisplayFixture fixture(Mode::k640x200, {{{-48, 20}, {100, 20}}});
  RedrawScreen(fixture.drawing(), 1, 1, fixture.assignments());
  // The same labels on an empty drawing area.
  DisplayFixture reference(Mode::k640x200, {{}});
  RedrawScreen(reference.drawing(), 1, 1, reference.assignments());

  const Screen& drawn = fixture.screen();
  const Screen& bare = reference.screen();
  for (int column : {40, 41, 42, 50, 51, 52}) {
    for (int y = 56; y <= 63; ++y) {
      for (int x = (column - 1) * 8; x < column * 8; ++x) {
        ASSERT_EQ(drawn.Pixel(x, y), bare.Pixel(x, y)) << x << "," << y;
      }
    }
  }
  // Between the labels the stroke stands.
  EXPECT_EQ(drawn.Pixel(340, 59), 1);
  EXPECT_EQ(drawn.Pixel(460, 59), 1);
}

}  // namespace
}  // namespace morvetha::testing

/*
 * Tests the panel of ten code slots by drawing into a fixture's screen and reading back pixels and
 * text cells. Each test sets the drawing area before it draws a slot. The parameterised tests run
 * in both graphics modes and compare the boxes, their frames and the strokes with fixed pixel
 * tables. The others use one mode and look mainly at the code labels and symbol number lines,
 * including the cells around them that must survive.
 */
#include "display/code_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"
#include "display/symbol_drawing.h"

namespace morvetha::testing {
namespace {

// Corners are inclusive, so the box from 72 to 88 is 17 pixels wide.
struct Box {
  int x1, y1, x2, y2;
};

// The ten symbol boxes, in screen pixels.
constexpr Box kBoxes640x200[10] = {
    {72, 44, 88, 60},     {208, 44, 224, 60},   {72, 76, 88, 92},     {208, 76, 224, 92},
    {72, 108, 88, 124},   {208, 108, 224, 124}, {72, 140, 88, 156},   {208, 140, 224, 156},
    {72, 172, 88, 188},   {208, 172, 224, 188}};
constexpr Box kBoxes640x350[10] = {
    {72, 77, 88, 105},    {208, 77, 224, 105},  {72, 133, 88, 161},   {208, 133, 224, 161},
    {72, 189, 88, 217},   {208, 189, 224, 217}, {72, 246, 88, 274},   {208, 246, 224, 274},
    {72, 302, 88, 330},   {208, 302, 224, 330}};

// Slots run from 1 to 10, left to right and then down: odd slots are in the left column, even ones
// in the right.
const Box& BoxOf(Mode mode, int slot) {
  return (mode == Mode::k640x350 ? kBoxes640x350 : kBoxes640x200)[slot - 1];
}

// The pixels of the rectangle `distance` pixels outside the box.
std::set<Pixel> Ring(const Box& box, int distance) {
  // For the box {72, 44, 88, 60}, distance 1 gives the outline from (71, 43) to (89, 61), one
  // pixel wide.
  const int left = box.x1 - distance, right = box.x2 + distance;
  const int top = box.y1 - distance, bottom = box.y2 + distance;
  return Union({Span(left, top, right, top), Span(left, bottom, right, bottom),
                Span(left, top, left, bottom), Span(right, top, right, bottom)});
}

std::set<Pixel> Inside(const Box& box) { return Span(box.x1, box.y1, box.x2, box.y2); }

// The colours that `pixels` show, each colour once.
std::set<int> ColoursOf(const Screen& screen, const std::set<Pixel>& pixels) {
  // Comparing the result with a one-colour set checks every pixel at once, since a single stray
  // pixel adds a second member.
  std::set<int> colours;
  for (auto [x, y] : pixels) colours.insert(screen.Pixel(x, y));
  return colours;
}

class CodePanelModes : public ::testing::TestWithParam<Mode> {};

// Symbol 0 leaves the box empty, so only the frame in colour 1 may remain, with colour 0 inside it
// and just outside it.
TEST_P(CodePanelModes, EachSlotFramesAndClearsItsBox) {
  DisplayFixture fixture(GetParam());
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);
  // Something stands in every box before the panel is drawn.
  for (int slot = 1; slot <= 10; ++slot) {
    const Box& box = BoxOf(GetParam(), slot);
    // The 640 x 200 mode keeps 7 as 1, so the fill is not 0 in either mode and a box left
    // uncleared is noticed.
    screen.SetViewport(box.x1, box.y1, box.x2, box.y2, 7);
  }
  // The last filled box is still the viewport here, so the drawing area is put back before the
  // slots are drawn.
  SetDrawingArea(screen, drawing.display);

  // All slots are drawn before the first check, so a slot that paints over an earlier neighbour is
  // caught as well.
  for (std::int16_t slot = 1; slot <= 10; ++slot) DrawCodeSlot(drawing, 32, slot, 0);

  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Box& box = BoxOf(GetParam(), slot);
    EXPECT_EQ(ColoursOf(screen, Ring(box, 1)), std::set<int>{1});
    EXPECT_EQ(ColoursOf(screen, Inside(box)), std::set<int>{0});
    EXPECT_EQ(ColoursOf(screen, Ring(box, 2)), std::set<int>{0});
  }
}

// The strokes end at +-40 while the box shows +-16, so each must reach the box's edge and stop
// there. The pairs with x = -64 separate the three strokes. Slots 1, 4 and 10 cover both columns
// and the last row.
TEST_P(CodePanelModes, SymbolIsCutAtItsBoxAndNeverCoversTheFrame) {
  // A cross and a diagonal, each reaching far past the box's +-16 window.
  DisplayFixture fixture(
      GetParam(), {{{-40, 0}, {40, 0}, {-64, 0}, {0, -40}, {0, 40}, {-64, 0}, {-40, -40}, {40, 40}}});
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);

  for (std::int16_t slot : {std::int16_t{1}, std::int16_t{4}, std::int16_t{10}}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    DrawCodeSlot(drawing, 32, slot, 1);
    const Box& box = BoxOf(GetParam(), slot);
    // The corner sums are even in both tables, so the centre is an exact pixel: (72 + 88) / 2 =
    // 80.
    const int centreX = (box.x1 + box.x2) / 2;
    const int centreY = (box.y1 + box.y2) / 2;
    const int stroke = fixture.StrokeColour();
    EXPECT_EQ(ColoursOf(screen, Span(box.x1, centreY, box.x2, centreY)), std::set<int>{stroke});
    EXPECT_EQ(ColoursOf(screen, Span(centreX, box.y1, centreX, box.y2)), std::set<int>{stroke});
    // World y points up, so the diagonal from (-40, -40) to (40, 40) leaves through the lower left
    // and upper right corners, which are (x1, y2) and (x2, y1) in pixels.
    EXPECT_EQ(screen.Pixel(box.x1, box.y2), stroke);
    EXPECT_EQ(screen.Pixel(box.x2, box.y1), stroke);
    EXPECT_EQ(ColoursOf(screen, Ring(box, 1)), std::set<int>{1});
    // Strokes that ran on past the frame would colour these rings.
    for (int distance = 2; distance <= 4; ++distance) {
      EXPECT_EQ(ColoursOf(screen, Ring(box, distance)), std::set<int>{0}) << distance;
    }
  }
}

TEST_P(CodePanelModes, RedrawnSlotClearsItsBoxAndLeavesTheDrawingAreaInForce) {
  DisplayFixture fixture(GetParam(), {{{-40, 0}, {40, 0}}});
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);
  // Two world values fix a linear map, so if both rows are unchanged afterwards, the vertical
  // origin and scale are too.
  const int areaBottom = screen.MapToPixelY(0.0);
  const int areaRow100 = screen.MapToPixelY(100.0);

  DrawCodeSlot(drawing, 32, 3, 1);
  // Symbol 0 over symbol 1 in the same slot: the old stroke has to go although nothing new
  // replaces it.
  DrawCodeSlot(drawing, 32, 3, 0);

  EXPECT_EQ(ColoursOf(screen, Inside(BoxOf(GetParam(), 3))), std::set<int>{0});
  EXPECT_EQ(screen.MapToPixelY(0.0), areaBottom);
  EXPECT_EQ(screen.MapToPixelY(100.0), areaRow100);
  // A symbol drawn now lands in the drawing area, not in the box.
  DrawSymbol(drawing, 1, 400, 100);
  // The stroke reaches 40 units to either side of x = 400, so 439 lies close to its right end, far
  // from slot 3's box at 72 to 88.
  EXPECT_EQ(screen.Pixel(400, areaRow100), fixture.StrokeColour());
  EXPECT_EQ(screen.Pixel(439, areaRow100), fixture.StrokeColour());
}

// Runs each TEST_P above once per mode and puts the mode's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Modes, CodePanelModes,
                         ::testing::Values(Mode::k640x200, Mode::k640x350),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

// One slot to draw and the text expected from it; row and column are where the label starts, and
// the number line stands one row below.
struct SlotText {
  std::int16_t codeBase, slot, symbol;
  int row, column;
  std::string label, numberLine;
};

// The code shown is codeBase + slot, as in 52 + 3 = 55, the character 7. Labels fill nine cells
// and number lines eight, padded with blanks, so the comparison covers the padding too.
TEST(CodePanelTest, LabelsAndNumberLinesStandWhereTheSlotsSay) {
  DisplayFixture fixture(Mode::k640x200);
  DisplayContext& drawing = fixture.drawing();
  SetDrawingArea(drawing.screen, drawing.display);

  for (const SlotText& t : {
           SlotText{32, 1, 0, 5, 1, " 33  (!) ", "[ 0 ]   "},
           SlotText{32, 2, 7, 5, 18, " 34  (\") ", "[ 7 ]   "},
           SlotText{32, 5, 12, 13, 1, " 37  (%) ", "[ 12 ]  "},
           SlotText{32, 10, 0, 21, 18, " 42  (*) ", "[ 0 ]   "},
           SlotText{52, 3, 1999, 9, 1, " 55  (7) ", "[ 1999 ]"},
           SlotText{90, 10, 0, 21, 18, " 100  (d)", "[ 0 ]   "},
           SlotText{242, 1, 0, 5, 1, " 243  (\xF3)", "[ 0 ]   "},
       }) {
    SCOPED_TRACE(t.label);
    DrawCodeSlot(drawing, t.codeBase, t.slot, t.symbol);
    EXPECT_EQ(fixture.RowText(t.row, t.column, 9), t.label);
    EXPECT_EQ(fixture.RowText(t.row + 1, t.column, 8), t.numberLine);
  }
}

// Code 100 with symbol 1234 fills both fields to the end; code 33 with symbol 5 then has to blank
// the remainder. The Z in the next cell of each row shows that the blanking stops at the field's
// edge.
TEST(CodePanelTest, ShorterTextsBlankWhatTheLongerOnesLeft) {
  DisplayFixture fixture(Mode::k640x200);
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);
  // Cells just past each field, which the slot must not touch.
  screen.SetTextCursor(5, 10);
  screen.WriteText("Z");
  screen.SetTextCursor(6, 9);
  screen.WriteText("Z");

  DrawCodeSlot(drawing, 99, 1, 1234);
  ASSERT_EQ(fixture.RowText(5, 1, 10), " 100  (d)Z");
  ASSERT_EQ(fixture.RowText(6, 1, 9), "[ 1234 ]Z");
  DrawCodeSlot(drawing, 32, 1, 5);

  EXPECT_EQ(fixture.RowText(5, 1, 10), " 33  (!) Z");
  EXPECT_EQ(fixture.RowText(6, 1, 9), "[ 5 ]   Z");
}

// The codes here are 32, 255 and -9. The label cells keep their X marks, while the number line is
// still written.
TEST(CodePanelTest, CodesWithoutALabelLeaveItsCellsAsTheyAre) {
  DisplayFixture fixture(Mode::k640x200);
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);

  struct Unlabelled {
    std::int16_t codeBase, slot;
  };
  for (const Unlabelled& u : {Unlabelled{31, 1}, Unlabelled{245, 10}, Unlabelled{-10, 1}}) {
    SCOPED_TRACE(u.codeBase + u.slot);
    // Two slots share a row and rows are four text lines apart: slot 10 gives (9 / 2) * 4 + 5 =
    // 21, in column 18.
    const int row = ((u.slot - 1) / 2) * 4 + 5;
    const int column = u.slot % 2 != 0 ? 1 : 18;
    screen.SetTextCursor(row, column);
    screen.WriteText("XXXXXXXXX");
    DrawCodeSlot(drawing, u.codeBase, u.slot, 3);
    EXPECT_EQ(fixture.RowText(row, column, 9), "XXXXXXXXX");
    EXPECT_EQ(fixture.RowText(row + 1, column, 8), "[ 3 ]   ");
  }
}

// Page 22 must show codes 243 to 252 in slots 1 to 10. That agrees with ten codes a page from 33
// on: 33 + 21 x 10 = 243.
TEST(CodePanelTest, RedrawCodePanelShowsTheCodesOfTheCodePage) {
  DisplayFixture fixture(Mode::k640x350, {{{-40, 0}, {40, 0}}});
  DisplayContext& drawing = fixture.drawing();
  Screen& screen = drawing.screen;
  SetDrawingArea(screen, drawing.display);
  fixture.assignments()[243] = 1;
  fixture.assignments()[252] = 1;

  RedrawCodePanel(drawing, 22, fixture.assignments());

  EXPECT_EQ(fixture.RowText(5, 1, 5), " 243 ");
  EXPECT_EQ(fixture.RowText(6, 1, 8), "[ 1 ]   ");
  EXPECT_EQ(fixture.RowText(21, 18, 5), " 252 ");
  EXPECT_EQ(fixture.RowText(22, 18, 8), "[ 1 ]   ");
  // Row 10 is the number line of slot 3, whose code 245 was given no symbol.
  EXPECT_EQ(fixture.RowText(10, 1, 8), "[ 0 ]   ");
  for (int slot : {1, 10}) {
    const Box& box = BoxOf(Mode::k640x350, slot);
    const int centreY = (box.y1 + box.y2) / 2;
    // Only slots 1 and 10 have the horizontal stroke, which crosses the whole box at its middle
    // row; slot 2 must stay empty.
    EXPECT_EQ(ColoursOf(screen, Span(box.x1, centreY, box.x2, centreY)), std::set<int>{7});
  }
  EXPECT_EQ(ColoursOf(screen, Inside(BoxOf(Mode::k640x350, 2))), std::set<int>{0});
}

}  // namespace
}  // namespace morvetha::testing

#include "display/code_panel.h"

#include <string_view>

#include "display/code_page.h"
#include "display/rounding.h"
#include "display/screen_setup.h"
#include "display/symbol_drawing.h"

namespace morvetha {

namespace {

constexpr int kFrameColour = 1;
constexpr int kNoColour = -1;
constexpr int kFirstLabelledCode = 33;
constexpr int kLastLabelledCode = 254;

// A label and a number line each own a field of cells; what a shorter text
// leaves of a longer one is blanked, so no stale digits follow it. The
// label " 254  (x)" takes 9 cells and stands in a row above the box; the
// number line "[ 2010 ]" takes 8 and ends one column short of the frame.
constexpr int kLabelField = 9;
constexpr int kNumberLineField = 8;

// The box is 16 base-space units square around its centre; the window puts
// the symbol's origin at the centre at half size.
constexpr double kBoxHalfSide = 8.0;
constexpr float kBoxWindowHalfSide = 16.0f;

struct SlotGeometry {
  int labelRow;
  int labelColumn;
  double centreX;  // base space
};

SlotGeometry GeometryOf(int slot) {
  const bool odd = slot % 2 != 0;
  return {((slot - 1) / 2) * 4 + 5, odd ? 1 : 18, odd ? 80.0 : 216.0};
}

// Writes blanks from the cursor through `lastColumn` of the cursor's row.
void BlankThrough(Screen& screen, int lastColumn) {
  static constexpr std::string_view kBlanks = "          ";
  const int count = lastColumn - screen.CursorColumn() + 1;
  if (count > 0) screen.WriteText(kBlanks.substr(0, static_cast<std::size_t>(count)));
}

}  // namespace

void DrawCodeSlot(Program& program, std::int16_t codeBase, std::int16_t slot,
                  std::int16_t symbolNumber) {
  Screen& screen = program.screen;
  const DisplayState& display = program.display;
  const int code = static_cast<std::int16_t>(codeBase + slot);
  const SlotGeometry slotGeometry = GeometryOf(slot);
  const int row = slotGeometry.labelRow;
  const int column = slotGeometry.labelColumn;

  screen.SetTextCursor(row, column);
  if (code >= kFirstLabelledCode && code <= kLastLabelledCode) {
    const char character = static_cast<char>(code);
    screen.WriteNumber(code);
    screen.WriteText(" (");
    screen.WriteText(std::string_view(&character, 1));
    screen.WriteText(")");
    BlankThrough(screen, column + kLabelField - 1);
  }

  screen.SetTextCursor(row + 1, column);
  screen.WriteText("[");
  screen.WriteNumber(symbolNumber);
  screen.WriteText("]");
  BlankThrough(screen, column + kNumberLineField - 1);

  // The centre is rounded to a pixel first and the corners from it, so all
  // boxes are the same size in pixels.
  const int centreY = RoundToPixel((row * 8 + 12) * display.YScale);
  const int centreX = RoundToPixel(slotGeometry.centreX * display.XScale);
  const double halfWidth = kBoxHalfSide * display.XScale;
  const double halfHeight = kBoxHalfSide * display.YScale;
  screen.SetViewport(RoundToPixel(centreX - halfWidth), RoundToPixel(centreY - halfHeight),
                     RoundToPixel(centreX + halfWidth), RoundToPixel(centreY + halfHeight),
                     kNoColour, kFrameColour);
  screen.ClearScreen();
  screen.SetWindow(-kBoxWindowHalfSide, -kBoxWindowHalfSide, kBoxWindowHalfSide,
                   kBoxWindowHalfSide);
  DrawSymbol(program, symbolNumber, 0, 0);
  SetDrawingArea(screen, display);
}

void DrawCodePage(Program& program, std::int16_t codePage) {
  const auto codeBase = static_cast<std::int16_t>(codePage * 10 + 22);
  for (std::int16_t slot = 1; slot <= 10; ++slot) {
    DrawCodeSlot(program, codeBase, slot, program.editor.AssignmentTable[codeBase + slot]);
  }
}

void RedrawCodePanel(Program& program) { DrawCodePage(program, program.editor.CodePage); }

}  // namespace morvetha

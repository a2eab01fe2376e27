#include "display/code_panel.h"

#include <string_view>

#include "display/layout.h"
#include "display/screen_setup.h"
#include "display/symbol_drawing.h"
#include "private/rounding.h"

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

// The box is 16 base-space units square around its centre, which stands
// half a cell right of the number line's end and 12 units below the label
// row's top; the window puts the symbol's origin at the centre at half size.
constexpr double kBoxHalfSide_base = 8.0;
constexpr float kBoxWindowHalfSide = 16.0f;

double BoxCentreX_base(int slot) { return slot % 2 != 0 ? 80.0 : 216.0; }
double BoxCentreY_base(int labelRow) { return labelRow * 8 + 12; }

// Writes blanks from the cursor through `lastColumn` of the cursor's row.
void BlankThrough(Screen& screen, int lastColumn) {
  static constexpr std::string_view kBlanks = "          ";
  const int count = lastColumn - screen.CursorColumn() + 1;
  if (count > 0) screen.WriteText(kBlanks.substr(0, static_cast<std::size_t>(count)));
}

}  // namespace

void DrawCodeSlot(DisplayContext& context, std::int16_t codeBase, std::int16_t slot,
                  std::int16_t symbolNumber) {
  Screen& screen = context.screen;
  const DisplayState& display = context.display;
  const int code = static_cast<std::int16_t>(codeBase + slot);
  const auto [row, column] = SlotLabelCell(slot);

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
  const int centreY_px = RoundToPixel(BoxCentreY_base(row) * display.YScale);
  const int centreX_px = RoundToPixel(BoxCentreX_base(slot) * display.XScale);
  const double halfWidth_px = kBoxHalfSide_base * display.XScale;
  const double halfHeight_px = kBoxHalfSide_base * display.YScale;
  screen.SetViewport(RoundToPixel(centreX_px - halfWidth_px), RoundToPixel(centreY_px - halfHeight_px),
                     RoundToPixel(centreX_px + halfWidth_px), RoundToPixel(centreY_px + halfHeight_px),
                     kNoColour, kFrameColour);
  screen.ClearScreen();
  screen.SetWindow(-kBoxWindowHalfSide, -kBoxWindowHalfSide, kBoxWindowHalfSide,
                   kBoxWindowHalfSide);
  DrawSymbol(context, symbolNumber, 0, 0);
  SetDrawingArea(screen, display);
}

void RedrawCodePanel(DisplayContext& context, std::int16_t codePage, const Assignments& assignments) {
  const std::int16_t codeBase = CodeBaseOf(codePage);
  for (std::int16_t slot = 1; slot <= kSlotsPerPage; ++slot) {
    DrawCodeSlot(context, codeBase, slot, assignments[static_cast<std::size_t>(codeBase + slot)]);
  }
}

}  // namespace morvetha

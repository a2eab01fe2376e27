#include "display/symbol_page.h"

#include "display/code_page.h"
#include "display/rounding.h"
#include "display/screen_setup.h"
#include "display/symbol_drawing.h"

namespace morvetha {

namespace {

constexpr int kPositions = 10;
constexpr int kPositionsPerRow = 4;

struct PagePosition {
  int labelRow;
  int labelColumn;
  std::int16_t originX;  // window of the drawing area
  std::int16_t originY;
};

PagePosition PositionOf(int position, const DisplayState& display) {
  const int across = (position - 1) % kPositionsPerRow;
  const int down = (position - 1) / kPositionsPerRow;
  return {down * 6 + 8, across * 10 + 40,
          static_cast<std::int16_t>(RoundToPixel((across * 80 + 360) * display.XScale)),
          static_cast<std::int16_t>(RoundToPixel((120 - down * 48) * display.YScale))};
}

}  // namespace

void RedrawScreen(Program& program, std::int16_t codePage, std::int16_t symbolPage) {
  Screen& screen = program.screen;
  SetDrawingArea(screen, program.display);
  screen.ClearScreen();
  DrawCodePage(program, codePage);

  // The area was just cleared, so the labels need no blanking; each symbol
  // comes first and its labels' cells replace whatever of it reaches there.
  const auto symbolOffset = static_cast<std::int16_t>((symbolPage - 1) * 10);
  for (int e = 1; e <= kPositions; ++e) {
    const PagePosition position = PositionOf(e, program.display);
    const auto n = static_cast<std::int16_t>(symbolOffset + e);
    DrawSymbol(program, n, position.originX, position.originY);
    screen.SetTextCursor(position.labelRow, position.labelColumn);
    screen.WriteNumber(e);
    // "F" replaces the number's leading blank: "F1 " to "F10 ".
    screen.SetTextCursor(position.labelRow, position.labelColumn);
    screen.WriteText("F");
    screen.SetTextCursor(position.labelRow + 1, position.labelColumn - 1);
    screen.WriteText("[");
    screen.WriteNumber(n);
    screen.WriteText("]");
  }
}

}  // namespace morvetha

#include "display/symbol_page.h"

#include "display/layout.h"
#include "display/symbol_drawing.h"
#include "private/rounding.h"

namespace morvetha {

namespace {

constexpr int kPositionsPerRow = 4;

struct PagePosition {
  int labelRow;
  int labelColumn;
  std::int16_t originX_px;  // in the drawing area's window
  std::int16_t originY_px;
};

PagePosition PositionOf(int position, const DisplayState& display) {
  const int across = (position - 1) % kPositionsPerRow;
  const int down = (position - 1) / kPositionsPerRow;
  const int originX_base = across * 80 + 360;
  const int originY_base = 120 - down * 48;
  return {down * 6 + 8, across * 10 + 40,
          static_cast<std::int16_t>(RoundToPixel(originX_base * display.XScale)),
          static_cast<std::int16_t>(RoundToPixel(originY_base * display.YScale))};
}

}  // namespace

void DrawSymbolPage(DisplayContext& context, std::int16_t symbolPage) {
  Screen& screen = context.screen;
  // The area was just cleared, so the labels need no blanking; each symbol
  // comes first and its labels' cells replace whatever of it reaches there.
  const std::int16_t symbolOffset = SymbolOffsetOf(symbolPage);
  for (int e = 1; e <= kSlotsPerPage; ++e) {
    const PagePosition position = PositionOf(e, context.display);
    const auto n = static_cast<std::int16_t>(symbolOffset + e);
    DrawSymbol(context, n, position.originX_px, position.originY_px);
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

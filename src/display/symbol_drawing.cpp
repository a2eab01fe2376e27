#include "display/symbol_drawing.h"

#include <algorithm>

#include "display/stroke_offset.h"

namespace morvetha {

namespace {

constexpr int kBackgroundColour = 0;
constexpr int kStrokeColour = 7;
constexpr std::int16_t kPenUpX = -64;
constexpr std::int16_t kPenUpY = 0;

// Symbol coordinates are 16-bit and so are their sums with the origin: a
// sum past the range wraps, as it always has for these libraries.
std::int16_t Add16(std::int16_t a, std::int16_t b) { return static_cast<std::int16_t>(a + b); }

}  // namespace

void DrawSymbol(DisplayContext& context, std::int16_t n, std::int16_t originX, std::int16_t originY) {
  const std::optional<std::int32_t> strokeOffset = ReadSymbolPoints(context.symbols, n, context.points);
  if (!strokeOffset) return;
  Screen& screen = context.screen;
  ShowStrokeOffset(screen, *strokeOffset);

  screen.SetPoint(originX, originY, kBackgroundColour);

  // The reader refuses longer symbols; the bound keeps every read inside the
  // buffer whatever the index says.
  const int count = std::min<int>(context.symbols.SymbolIndex[n].pointCount, PointBuffer::kMaxPoints);
  const PointBuffer& points = context.points;
  bool newStroke = true;
  for (int i = 1; i <= count; ++i) {
    const std::int16_t x = points.X[i];
    const std::int16_t y = points.Y[i];
    // The new-stroke test comes first: a pen-up marker that starts a stroke
    // is drawn as a point like any other pair.
    if (newStroke) {
      screen.SetPoint(Add16(originX, x), Add16(originY, y), kStrokeColour);
      newStroke = false;
    } else if (x == kPenUpX && y == kPenUpY) {
      newStroke = true;
    } else {
      screen.LineTo(Add16(originX, x), Add16(originY, y), kStrokeColour);
    }
  }
}

}  // namespace morvetha

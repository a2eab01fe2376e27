#include "display/symbol_drawing.h"

#include <algorithm>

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

void DrawSymbol(Program& program, std::int16_t n, std::int16_t originX, std::int16_t originY) {
  std::int16_t outOfRange = 0;
  ReadSymbolPoints(program.symbols, program.screen, n, program.points, outOfRange);
  if (outOfRange != 0) return;

  Screen& screen = program.screen;
  screen.SetPoint(originX, originY, kBackgroundColour);

  // The reader refuses longer symbols; the bound keeps every read inside the
  // buffer whatever the index says.
  const int count = std::min<int>(program.symbols.SymbolIndex[n].pointCount, PointBuffer::kMaxPoints);
  const PointBuffer& points = program.points;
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

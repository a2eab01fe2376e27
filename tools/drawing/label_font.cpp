#include "tools/drawing/label_font.h"

#include <array>

namespace morvetha::tools {

namespace {

constexpr int kGlyphUnits = 4;
constexpr int kGapUnits = 2;

// Each shape is a list of polylines, one per string: digit pairs "xy" of
// grid points, x to the right and y down from the top left corner.
std::array<std::string_view, 3> Shape(char c) {
  switch (c) {
    case '0': return {"0040460600", "", ""};
    case '1': return {"112026", "1636", ""};
    case '2': return {"0040434303060646", "", ""};
    case '3': return {"00404606", "1343", ""};
    case '4': return {"000343", "4046", ""};
    case '5': return {"400003434606", "", ""};
    case '6': return {"400006464303", "", ""};
    case '7': return {"004016", "", ""};
    case '8': return {"0040460600", "0343", ""};
    case '9': return {"430300404606", "", ""};
    case '-': return {"1333", "", ""};
    default: return {"", "", ""};
  }
}

int Digit(char c) { return c - '0'; }

}  // namespace

int LabelWidth(std::string_view text, int unit_px) {
  if (text.empty()) return 0;
  return static_cast<int>(text.size()) * (kGlyphUnits + kGapUnits) * unit_px - kGapUnits * unit_px;
}

void DrawLabel(Raster& raster, int left, int top, std::string_view text, int unit_px,
               std::uint8_t level) {
  for (char c : text) {
    for (std::string_view line : Shape(c)) {
      int lastX = 0, lastY = 0;
      bool first = true;
      for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
        const int x = left + Digit(line[i]) * unit_px;
        const int y = top + Digit(line[i + 1]) * unit_px;
        if (!first) raster.Line(lastX, lastY, x, y, 1, level);
        lastX = x;
        lastY = y;
        first = false;
      }
    }
    left += (kGlyphUnits + kGapUnits) * unit_px;
  }
}

}  // namespace morvetha::tools

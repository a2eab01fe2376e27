#pragma once
// The saved codes as glyphs for drawing and export: their strokes, bounds
// and advance. A glyph's advance is its width plus a margin on each side;
// set at pen position p, its point x lands at p + x - left.

#include <vector>

#include "tools/drawing/strokes.h"
#include "tools/fontcheck/font_file_check.h"

namespace morvetha::tools {

inline constexpr int kGlyphMargin = 3;   // symbol units each side of a glyph
inline constexpr int kBlankAdvance = 16; // a glyph with no strokes, and the blank

struct FontGlyph {
  int code = 0;
  std::vector<Stroke> strokes;
  Bounds bounds;
  int left = 0;     // the glyph's left edge: its smallest x less the margin
  int advance = kBlankAdvance;
};

std::vector<FontGlyph> GlyphsOf(const FontFileReport& report);

// The glyph of `code`, or nullptr when the font has none.
const FontGlyph* FindGlyph(const std::vector<FontGlyph>& glyphs, int code);

// The bounds of all glyphs together.
Bounds FontBounds(const std::vector<FontGlyph>& glyphs);

}  // namespace morvetha::tools

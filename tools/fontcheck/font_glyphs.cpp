#include "tools/fontcheck/font_glyphs.h"

#include <algorithm>

namespace morvetha::tools {

std::vector<FontGlyph> GlyphsOf(const FontFileReport& report) {
  std::vector<FontGlyph> glyphs;
  for (const SavedCode& saved : report.codes) {
    FontGlyph glyph;
    glyph.code = saved.code;
    glyph.strokes = SplitStrokes(saved.pairs);
    glyph.bounds = StrokeBounds(glyph.strokes);
    if (!glyph.bounds.empty) {
      glyph.left = glyph.bounds.minX - kGlyphMargin;
      glyph.advance = glyph.bounds.width() + 2 * kGlyphMargin;
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

const FontGlyph* FindGlyph(const std::vector<FontGlyph>& glyphs, int code) {
  for (const FontGlyph& glyph : glyphs) {
    if (glyph.code == code) return &glyph;
  }
  return nullptr;
}

Bounds FontBounds(const std::vector<FontGlyph>& glyphs) {
  Bounds all;
  for (const FontGlyph& glyph : glyphs) {
    if (glyph.bounds.empty) continue;
    if (all.empty) {
      all = glyph.bounds;
      continue;
    }
    all.minX = std::min(all.minX, glyph.bounds.minX);
    all.minY = std::min(all.minY, glyph.bounds.minY);
    all.maxX = std::max(all.maxX, glyph.bounds.maxX);
    all.maxY = std::max(all.maxY, glyph.bounds.maxY);
  }
  return all;
}

}  // namespace morvetha::tools

#include "tools/fontcheck/svg_font.h"

#include "tools/drawing/svg_text.h"
#include "tools/fontcheck/font_file_check.h"

namespace morvetha::tools {

std::string GlyphPath(const FontGlyph& glyph) {
  std::string d;
  for (const Stroke& stroke : glyph.strokes) {
    for (std::size_t i = 0; i < stroke.size() || i < 2; ++i) {
      const Pair p = stroke[i < stroke.size() ? i : 0];
      if (!d.empty()) d += ' ';
      d += (i == 0 ? "M " : "L ") + std::to_string(p.x - glyph.left) + ' ' + std::to_string(p.y);
    }
  }
  return d;
}

std::string SvgFont(const std::vector<FontGlyph>& glyphs, const std::string& family) {
  const Bounds all = FontBounds(glyphs);
  const int ascent = all.empty ? kBlankAdvance : all.maxY + kGlyphMargin;
  const int descent = all.empty ? 0 : all.minY - kGlyphMargin;
  const std::string name = EscapeXml(family);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n<defs>\n";
  svg += "<font id=\"" + name + "\" horiz-adv-x=\"" + std::to_string(kBlankAdvance) + "\">\n";
  svg += "<font-face font-family=\"" + name + "\" units-per-em=\"" + std::to_string(ascent - descent) +
         "\" ascent=\"" + std::to_string(ascent) + "\" descent=\"" + std::to_string(descent) + "\"/>\n";
  svg += "<missing-glyph horiz-adv-x=\"" + std::to_string(kBlankAdvance) + "\"/>\n";
  svg += "<glyph unicode=\" \" glyph-name=\"space\" horiz-adv-x=\"" + std::to_string(kBlankAdvance) + "\"/>\n";
  for (const FontGlyph& glyph : glyphs) {
    svg += "<glyph unicode=\"" + EscapeXml(CodeCharacter(glyph.code)) + "\" glyph-name=\"code-" +
           std::to_string(glyph.code) + "\" horiz-adv-x=\"" + std::to_string(glyph.advance) + "\"";
    const std::string d = GlyphPath(glyph);
    if (!d.empty()) svg += " d=\"" + d + "\"";
    svg += "/>\n";
  }
  svg += "</font>\n</defs>\n</svg>\n";
  return svg;
}

}  // namespace morvetha::tools

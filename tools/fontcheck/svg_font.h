#pragma once
// The font as an SVG stroke font, for plotting tools that set text from
// one: an SVG <font> whose glyphs are open paths ("M x y L x y ..."), one
// <glyph> per saved code with its character and an advance from its
// bounds, plus a blank. Glyph coordinates have y up, as SVG fonts and the
// symbols both do, with the symbols' origin line as the baseline; each
// glyph is moved right so that its left edge, less the margin, is at 0.
// A stroke of one point is written as a line to itself, so it plots as a dot.

#include <string>
#include <vector>

#include "tools/fontcheck/font_glyphs.h"

namespace morvetha::tools {

std::string SvgFont(const std::vector<FontGlyph>& glyphs, const std::string& family);

// The path data of one glyph, moved as in the font.
std::string GlyphPath(const FontGlyph& glyph);

}  // namespace morvetha::tools

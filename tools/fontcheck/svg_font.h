#pragma once
// The font as an SVG stroke font, for plotting tools that set text from
// one (Inkscape's Hershey Text, FontForge): an SVG <font> whose glyphs are
// open paths ("M x y L x y ..."), one <glyph> per saved code with its
// character, its standard glyph name and its advance, plus a blank.
//
// The em is the fixed one of font_glyphs.h, in library units: the
// capitals' foot at y = 0, y up as in SVG fonts and the symbols; each
// glyph moved right so that its left edge is at 0. A stroke of one point
// is written as a line to itself, so it plots as a dot. The <metadata>
// carries the acknowledgement that the Hershey data's licence asks for.

#include <string>
#include <vector>

#include "tools/fontcheck/font_glyphs.h"

namespace morvetha::tools {

// `sources`, where known, names the files the glyphs came from.
std::string SvgFont(const std::vector<FontGlyph>& glyphs, const std::string& family,
                    const std::vector<std::string>& sources = {});

// The path data of one glyph, moved as in the font.
std::string GlyphPath(const FontGlyph& glyph);

// `name` as a valid XML ID: letters, digits, '-', '.' and '_' kept, every
// other byte '_', and a '_' in front of a first character that may not
// begin one. "font" for an empty name.
std::string XmlId(const std::string& name);

}  // namespace morvetha::tools

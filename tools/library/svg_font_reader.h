#pragma once
// Reading SVG fonts of stroke glyphs, as Inkscape's Hershey Text uses them:
// <font horiz-adv-x>, <font-face units-per-em ascent descent cap-height>,
// <glyph unicode glyph-name horiz-adv-x d>.
//
// Each glyph's path is drawn as open strokes (curves flattened within
// kSvgFlatteningTolerance) and scaled into library units so that the
// font's capitals stand on the Hershey body: the baseline at y = -9 and
// the capital height kHersheyCapitalHeight. The capital height is measured
// as the top of the font's "H", since the stated cap-height of the fonts
// Inkscape ships (500) lies well under their capitals (about 660); a font
// with no "H" uses its cap-height, then its ascent. The glyph's origin is
// the middle of its advance, its bounds half the advance either way.
// Coordinates become pairs by RoundToPair (library_pair.h).

#include <string>
#include <string_view>
#include <vector>

#include "source_glyph.h"

namespace morvetha::hershey {

constexpr double kHersheyCapitalHeight = 21;
constexpr double kHersheyBaseline = -9;
// How far a flattened curve may stray from the exact one, in library units.
constexpr double kSvgFlatteningTolerance = 0.25;

struct SvgFontRead {
  std::vector<SourceGlyph> glyphs;  // in file order, the number 0
  int tooLong = 0;                  // glyphs left out: more than kMaxSymbolPairs pairs
};

// Every glyph of the first <font> of `text`. `fileName` names the file in
// errors. Throws SourceError ("file:line: what is wrong") for XML that is
// not well formed, a file without a font, and path data that breaks the
// grammar.
SvgFontRead ReadSvgFont(std::string_view text, std::string_view fileName);

}  // namespace morvetha::hershey

#pragma once
// The saved codes as glyphs for drawing and export, with the metrics that
// the SVG font export, the preview and every other setter of our fonts
// share.
//
// The em is fixed from the Hershey geometry, whatever the font holds: the
// Hershey body runs 16 units above and below the symbols' origin line, the
// capitals stand from y = -9 (their foot, the baseline) to y = 12, the
// small letters' x-height is 14 units. So capitals are 21/32 em high.
//
// A glyph set at pen position p puts its point x at p + x - left and its
// baseline on the line's; the next glyph starts at p + advance. Spacing:
// a code that matches a library symbol (symbol_match.h) whose table line
// (library_table.h) gives its own bounds takes left and right - left from
// them; any other code its strokes' width plus a margin on each side.

#include <string>
#include <vector>

#include "tools/drawing/strokes.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/library_table.h"
#include "tools/fontcheck/symbol_match.h"

namespace morvetha::tools {

inline constexpr int kBaselineY = -9;  // library y of the capitals' foot
inline constexpr int kUnitsPerEm = 32;
inline constexpr int kAscent = 25;     // above the baseline: the body's top, 16 above the origin line
inline constexpr int kDescent = -7;    // the body's bottom, 16 below the origin line
inline constexpr int kCapHeight = 21;
inline constexpr int kXHeight = 14;

inline constexpr int kGlyphMargin = 3;   // symbol units each side of a glyph spaced by its strokes
inline constexpr int kBlankAdvance = 16; // a glyph with no strokes, and the blank

struct FontGlyph {
  int code = 0;
  std::vector<Stroke> strokes;  // in library units, y up
  Bounds bounds;
  int left = 0;                 // the glyph's left edge
  int advance = kBlankAdvance;
  int baseline = kBaselineY;    // the library y that sits on the line's baseline
  int symbol = 0;               // the library symbol it matches, 0 for none
};

// A library to space glyphs by: its symbols' pairs and its table.
struct SpacingLibrary {
  SymbolMatcher matcher;
  LibraryTable table;
};

// Reads the library in `directory` (joined to the file names as the loader
// joins it). Throws as ReadLibrarySymbols does; a missing or unreadable
// table is no failure: table.problem says why there is none.
SpacingLibrary LoadSpacingLibrary(const std::string& directory);

// A tool's --library folder as the loader joins it to the file names: with
// a trailing slash added when it has none.
std::string LibraryFolder(std::string directory);

// The library of a tool's --library option, in LibraryFolder(directory). Throws cli::FileError, naming the
// file and the reason, when its two files cannot be read or loaded.
SpacingLibrary OpenSpacingLibrary(std::string directory);

// The saved codes as glyphs; spaced from `library` where it has a code's
// symbol and bounds, and from the strokes otherwise.
std::vector<FontGlyph> GlyphsOf(const FontFileReport& report, const SpacingLibrary* library = nullptr);

// The files the glyphs' symbols came from, as the library's table names
// them, each once, in the order of the codes that first use them.
std::vector<std::string> SourcesOf(const std::vector<FontGlyph>& glyphs, const SpacingLibrary& library);

// The glyph of `code`, or nullptr when the font has none.
const FontGlyph* FindGlyph(const std::vector<FontGlyph>& glyphs, int code);

// The advance of `code`'s glyph, or the blank's when the font has none.
int AdvanceOf(const std::vector<FontGlyph>& glyphs, int code);

}  // namespace morvetha::tools

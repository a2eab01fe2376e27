#pragma once
// Text set with a font's glyphs on a sheet of paper. The size is the
// capitals' height in millimetres; lines stand on the capitals' foot,
// baseline to baseline `line_spacing` times the size apart, the first so
// that the font's highest point meets the top margin. Each glyph takes its
// own advance (the font check's rule); a character the font lacks takes a
// blank's and is named in a warning. With a width, lines wrap between
// words, and a word longer than the line is broken between characters.
// Lines are aligned within the width, or within the margins without one.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fontcheck/font_glyphs.h"
#include "tools/plot/paper.h"
#include "tools/plot/plot_geometry.h"

namespace morvetha::tools {

enum class Align { Left, Center, Right };

struct LayoutOptions {
  double size_mm = 5;
  std::optional<double> width_mm;
  Align align = Align::Left;
  double line_spacing = 1.5;
  PaperSize paper;
  double margin_mm = 10;
};

struct TextLayout {
  std::vector<Polyline> strokes;      // in text order, each glyph's strokes as the font has them
  std::vector<std::string> warnings;  // "line 2, column 5: the font has no 'é'"
};

// Text that cannot be set: empty, nothing the font can draw, or more than
// the paper holds (the message says by how much).
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `text` is UTF-8; a line end ("\n", "\r\n") breaks the line.
TextLayout LayOutText(const std::vector<FontGlyph>& glyphs, std::string_view text, const LayoutOptions& options);

}  // namespace morvetha::tools

#pragma once
// The preview of a saved font: a grid of the saved codes, each drawn from
// the file's own pairs with its code under it, then a sample text set with
// the glyphs' advances and wrapped to the page. SVG and PNG show the same
// layout and the same labels ("33 !"), the PNG's in the PC's character set.

#include <string>
#include <vector>

#include "tools/drawing/raster.h"
#include "tools/fontcheck/font_glyphs.h"

namespace morvetha::tools {

struct PreviewLayout {
  int columns = 12;
  int cell_px = 64;
  int label_px = 18;
  int inset_px = 4;
  int margin_px = 20;
  double scale = 1.5;     // pixels per symbol unit; big glyphs shrink to fit a cell
  int pen_px = 2;
  int label_unit_px = 1;
};

// `sample` holds character codes; a code the font lacks leaves a blank.
std::string FontPreviewSvg(const std::vector<FontGlyph>& glyphs, const std::vector<int>& sample,
                           const PreviewLayout& layout, const std::string& title);
Raster FontPreviewRaster(const std::vector<FontGlyph>& glyphs, const std::vector<int>& sample,
                         const PreviewLayout& layout);

// The saved codes in order: the default sample.
std::vector<int> SavedCodes(const std::vector<FontGlyph>& glyphs);

}  // namespace morvetha::tools

#pragma once
// The catalogue of a symbol library: pages of a grid of cells, each cell a
// symbol drawn from its strokes with its symbol number under it and, in
// grey beside that, its original glyph number where the library keeps one
// (a non-zero firstValue), under a title and a key line. Every page comes
// as SVG (strokes as polylines, text as text) and as PNG (the same strokes
// as raster lines, the same text in the PC's character set). Pages are
// numbered from 1.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/fontcheck/library_symbols.h"
#include "tools/fontcheck/library_table.h"
#include "tools/drawing/raster.h"

namespace morvetha::tools {

struct CatalogueLayout {
  int columns = 10;
  int rows = 10;
  int cell_px = 100;     // the square a symbol is drawn in
  int label_px = 20;     // the band under it for the numbers
  int inset_px = 6;      // the symbol keeps this far from the cell's edge
  int margin_px = 24;    // around the page
  int header_px = 40;    // the band above the grid for the page's title
  double scale = 1.5;    // pixels per symbol unit; big symbols are shrunk to fit
  int pen_px = 2;        // raster stroke width
  int label_unit_px = 1; // raster text: pixels per pixel of the 8 x 14 characters
};

int PageCount(std::size_t symbols, const CatalogueLayout& layout);

// With the library's table, each cell also shows the character its symbol
// draws (where the PC character set has it) and the SVG names its source.
std::string CataloguePageSvg(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page,
                             const LibraryTable* table = nullptr);
Raster CataloguePageRaster(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page,
                           const LibraryTable* table = nullptr);

// Writes catalogue-001.svg and catalogue-001.png, ... into `folder` (made if
// missing, but not the folders above it) and removes pages of an earlier,
// longer catalogue there. Returns the number of pages. Throws
// cli::FileError naming the path that is wrong.
int WriteCatalogue(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout,
                   const std::filesystem::path& folder, const LibraryTable* table = nullptr);

}  // namespace morvetha::tools

/*
 * Draws a font as a grid of labelled cells followed by a sample text, either as SVG or as pixels.
 * Lay measures the page first and gives every stroke set its placement; both writers then only
 * walk its cells and sample, so a change to positions belongs there. The page points into the
 * caller's glyph vector, which must stay unchanged while the page is in use.
 */
#include "tools/fontcheck/font_preview.h"

#include <cmath>

#include "tools/drawing/glyph_placement.h"
#include "tools/drawing/label_font.h"
#include "tools/drawing/svg_text.h"
#include "tools/fontcheck/font_file_check.h"

namespace morvetha::tools {

namespace {

constexpr int kLabelPad_px = 4;
constexpr int kTextSize_px = 11;

struct Drawn {
  const FontGlyph* glyph;
  Placement placement;
};

// `labelTop` is where the square for the glyph ends and the label strip starts; the frame encloses
// both.
struct Cell {
  const FontGlyph* glyph;
  int left, top, labelTop;
  Placement placement;
};

// Everything on the page, measured once for both pictures.
struct PreviewPage {
  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
  std::vector<Drawn> sample;
};

// Works in whole pixels for the grid and in symbol units for the pen along a sample line.
// `layout.columns` must be at least 1, because it divides even when there are no glyphs.
PreviewPage Lay(const std::vector<FontGlyph>& glyphs, const std::vector<int>& codes,
                const PreviewLayout& layout) {
  PreviewPage page;
  page.width = 2 * layout.margin_px + layout.columns * layout.cell_px;
  const int rowHeight = layout.cell_px + layout.label_px;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // With the default layout, glyph 13 falls in column 1 of row 1, so its left is 20 + 64 = 84
    // and its top 20 + 82 = 102.
    const int column = static_cast<int>(i) % layout.columns;
    const int row = static_cast<int>(i) / layout.columns;
    const int left = layout.margin_px + column * layout.cell_px;
    const int top = layout.margin_px + row * rowHeight;
    const Box box{static_cast<double>(left + layout.inset_px), static_cast<double>(top + layout.inset_px),
                  static_cast<double>(layout.cell_px - 2 * layout.inset_px),
                  static_cast<double>(layout.cell_px - 2 * layout.inset_px)};
    page.cells.push_back({&glyphs[i], left, top, top + layout.cell_px,
                          FitInBox(glyphs[i].bounds, box, layout.scale)});
  }
  // Rounds up, so a partly filled last row counts: 215 glyphs in 12 columns need 226 / 12 = 18
  // rows. The sample then starts at 20 + 18 * 82 + 20 = 1516, the second margin being added only
  // when there is a grid.
  const int rows = (static_cast<int>(glyphs.size()) + layout.columns - 1) / layout.columns;
  const int lineTop = layout.margin_px + rows * rowHeight + (rows > 0 ? layout.margin_px : 0);

  const double lineHeight = kUnitsPerEm * layout.scale;
  const double lineWidth = page.width - 2 * layout.margin_px;
  double pen = 0;  // symbol units from the line's left edge
  int lines = codes.empty() ? 0 : 1;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    const FontGlyph* glyph = FindGlyph(glyphs, code);
    const int advance = AdvanceOf(glyphs, code);
    // Lines break between words; only a word wider than a line is broken
    // inside, and a blank that would begin a new line is left out.
    const bool wordStart = code != ' ' && (i == 0 || codes[i - 1] == ' ');
    double needed = advance;
    if (wordStart) {
      needed = 0;
      for (std::size_t j = i; j < codes.size() && codes[j] != ' '; ++j) needed += AdvanceOf(glyphs, codes[j]);
      // An overlong word asks only for its first glyph's room, so it starts on the current line
      // and is broken where a later glyph no longer fits.
      if (needed * layout.scale > lineWidth) needed = advance;
    }
    // At the default layout a line holds 768 px, or 512 units: a word of 120 units at pen 400
    // would reach 520 and moves down whole. Requiring pen > 0 keeps a glyph wider than the line
    // from leaving an empty line before it.
    if (pen > 0 && (pen + needed) * layout.scale > lineWidth) {
      pen = 0;
      ++lines;
      if (code == ' ') continue;
    }
    if (glyph != nullptr) {
      // `lines` already counts the current line, hence the - 1. The placement's y is the symbols'
      // origin line, which lies 9 units above the baseline, so adding the negative glyph baseline
      // moves it up by 13.5 px at scale 1.5.
      const double baseline = lineTop + (lines - 1) * lineHeight + kAscent * layout.scale;
      page.sample.push_back({glyph, {layout.margin_px + (pen - glyph->left) * layout.scale,
                                     baseline + glyph->baseline * layout.scale, layout.scale}});
    }
    // Runs for codes without a glyph too, which is how a blank or a code the font lacks leaves its
    // gap.
    pen += advance;
  }
  page.height = static_cast<int>(std::nearbyint(lineTop + lines * lineHeight + layout.margin_px));
  return page;
}

std::string Attribute(const char* name, double value) {
  return std::string(" ") + name + "=\"" + SvgNumber(value) + "\"";
}

}  // namespace

std::vector<int> SavedCodes(const std::vector<FontGlyph>& glyphs) {
  std::vector<int> codes;
  for (const FontGlyph& glyph : glyphs) codes.push_back(glyph.code);
  return codes;
}

std::string FontPreviewSvg(const std::vector<FontGlyph>& glyphs, const std::vector<int>& sample,
                           const PreviewLayout& layout, const std::string& title) {
  const PreviewPage page = Lay(glyphs, sample, layout);
  // Holds the end of one attribute and the start of the next, so it fits only between `width="`
  // and a closing quote; the svg element and the white background both use it.
  const std::string size = std::to_string(page.width) + "\" height=\"" + std::to_string(page.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" viewBox=\"0 0 " +
         std::to_string(page.width) + ' ' + std::to_string(page.height) + "\">\n";
  svg += "<title>" + EscapeXml(title) + "</title>\n";
  svg += "<rect width=\"" + size + "\" fill=\"white\"/>\n";
  svg += "<g font-family=\"sans-serif\" font-size=\"" + std::to_string(kTextSize_px) + "\">\n";
  for (const Cell& cell : page.cells) {
    svg += "<text" + Attribute("x", cell.left + kLabelPad_px) +
           Attribute("y", cell.labelTop + layout.label_px - 5) + ">" + std::to_string(cell.glyph->code) +
           ' ' + EscapeXml(CodeCharacter(cell.glyph->code)) + "</text>\n";
  }
  svg += "</g>\n<g fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\">\n";
  for (const Cell& cell : page.cells) {
    // The half pixel centres the 1 px line on a pixel row or column, and the size less 1 keeps it
    // inside the cell: a cell at 20 is outlined from 20.5 to 83.5 and covers pixels 20 to 83, as
    // the raster frame does.
    svg += "<rect" + Attribute("x", cell.left + 0.5) + Attribute("y", cell.top + 0.5) +
           Attribute("width", layout.cell_px - 1) + Attribute("height", layout.cell_px + layout.label_px - 1) +
           "/>\n";
  }
  svg += "</g>\n<g fill=\"none\" stroke=\"black\" stroke-width=\"" + SvgNumber(layout.pen_px) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const Cell& cell : page.cells) {
    svg += "<g id=\"code-" + std::to_string(cell.glyph->code) + "\">\n";
    AppendSvgStrokes(svg, cell.glyph->strokes, cell.placement);
    svg += "</g>\n";
  }
  // The sample sits inside the black stroke group opened before the cells, so it inherits the same
  // pen; the last two closing tags end the sample and that group.
  svg += "<g id=\"sample\">\n";
  for (const Drawn& drawn : page.sample) AppendSvgStrokes(svg, drawn.glyph->strokes, drawn.placement);
  svg += "</g>\n</g>\n</svg>\n";
  return svg;
}

Raster FontPreviewRaster(const std::vector<FontGlyph>& glyphs, const std::vector<int>& sample,
                         const PreviewLayout& layout) {
  const PreviewPage page = Lay(glyphs, sample, layout);
  Raster raster(page.width, page.height);
  const int unit = layout.label_unit_px;
  for (const Cell& cell : page.cells) {
    raster.Frame(cell.left, cell.top, cell.left + layout.cell_px - 1,
                 cell.labelTop + layout.label_px - 1, kRule);
    DrawLabel(raster, cell.left + kLabelPad_px, cell.labelTop + (layout.label_px - LabelHeight(unit)) / 2,
              std::to_string(cell.glyph->code) + ' ' + static_cast<char>(cell.glyph->code), unit, kInk);
    DrawRasterStrokes(raster, cell.glyph->strokes, cell.placement, layout.pen_px, kInk);
  }
  for (const Drawn& drawn : page.sample) {
    DrawRasterStrokes(raster, drawn.glyph->strokes, drawn.placement, layout.pen_px, kInk);
  }
  return raster;
}

}  // namespace morvetha::tools

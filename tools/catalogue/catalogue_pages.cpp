/*
 * Lays a symbol library out on numbered pages and writes each page as an SVG and a PNG.
 * CellsOfPage does the shared work: it checks the page number, takes that page's slice of the
 * symbols and computes each one's frame, strokes and placement, so both renderers draw from the
 * same geometry and differ only in how they set text and lines. WriteCatalogue runs them page by
 * page and clears leftover higher pages at the end. Nothing is kept between calls.
 */
#include "tools/catalogue/catalogue_pages.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "tools/drawing/glyph_placement.h"
#include "tools/drawing/label_font.h"
#include "tools/drawing/png_file.h"
#include "tools/drawing/svg_text.h"
#include "tools/fontcheck/characters.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/command_line/whole_file.h"

namespace morvetha::tools {

namespace {

constexpr int kLabelPad_px = 4;
constexpr int kTextSize_px = 12;

int PerPage(const CatalogueLayout& layout) { return layout.columns * layout.rows; }
int PageWidth(const CatalogueLayout& layout) { return 2 * layout.margin_px + layout.columns * layout.cell_px; }
// Each row carries its own label band, while the header counts once: the default layout gives 2 *
// 24 + 40 + 10 * (100 + 20) = 1288 pixels, against a width of 2 * 24 + 10 * 100 = 1048.
int PageHeight(const CatalogueLayout& layout) {
  return 2 * layout.margin_px + layout.header_px + layout.rows * (layout.cell_px + layout.label_px);
}

// One cell of a page: where its frame, its symbol and its labels go.
struct Cell {
  // Points into the caller's vector, which must stay unchanged while the cells are in use.
  const LibrarySymbol* symbol;
  // Right and bottom are one past the cell's last pixel, and so equal the left of the next column
  // and the top of the next row.
  int left, top, right, bottom;  // the frame around symbol and label band
  int labelTop;                  // the top of the label band
  Placement placement;
  std::vector<Stroke> strokes;
  const TableSymbol* entry;  // its line of the library's table, or nullptr
  std::string character;     // the PC code of the character it draws, or empty
};

// The character a symbol draws as the one PC code that shows it, or empty.
std::string PcCharacter(const TableSymbol* entry) {
  if (entry == nullptr || entry->character.empty()) return "";
  const std::vector<int> codes = CodesOfText(entry->character);
  if (codes.size() != 1 || codes[0] <= ' ' || codes[0] == 255) return "";
  // Codes from 128 up turn negative where char is signed, which is why the SVG page casts back to
  // unsigned char.
  return std::string(1, static_cast<char>(codes[0]));
}

std::vector<Cell> CellsOfPage(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page,
                              const LibraryTable* table) {
  // An empty library still has a page 1, which passes this test and yields no cells. The test
  // comes first because page 0 would give a negative start index below.
  if (page < 1 || page > PageCount(symbols.size(), layout)) {
    throw std::out_of_range("no catalogue page " + std::to_string(page));
  }
  // Page 13 of 1241 symbols at 100 a page starts at index 1200 and ends before 1241, so it holds
  // 41 cells.
  const std::size_t first = static_cast<std::size_t>((page - 1) * PerPage(layout));
  const std::size_t end = std::min(symbols.size(), first + static_cast<std::size_t>(PerPage(layout)));
  std::vector<Cell> cells;
  for (std::size_t i = first; i < end; ++i) {
    const int slot = static_cast<int>(i - first);
    // Slots fill row by row. Slot 23 of the default layout is column 3, row 2: left is 24 + 3 *
    // 100 = 324 and top is 24 + 40 + 2 * 120 = 304.
    const int left = layout.margin_px + (slot % layout.columns) * layout.cell_px;
    const int top = layout.margin_px + layout.header_px +
                    (slot / layout.columns) * (layout.cell_px + layout.label_px);
    // The values follow the order of Cell's members, so a member added or moved there must be
    // matched here. The character waits for the next statement because it is derived from the
    // entry.
    Cell cell{&symbols[i], left, top, left + layout.cell_px, top + layout.cell_px + layout.label_px,
              top + layout.cell_px, {}, SplitStrokes(symbols[i].pairs),
              table != nullptr ? table->Find(symbols[i].number) : nullptr, {}};
    cell.character = PcCharacter(cell.entry);
    // The inset comes off both sides: 100 - 2 * 6 leaves a box of 88 by 88 pixels.
    const Box box{static_cast<double>(left + layout.inset_px), static_cast<double>(top + layout.inset_px),
                  static_cast<double>(layout.cell_px - 2 * layout.inset_px),
                  static_cast<double>(layout.cell_px - 2 * layout.inset_px)};
    cell.placement = FitInBox(StrokeBounds(cell.strokes), box, layout.scale);
    cells.push_back(std::move(cell));
  }
  return cells;
}

// Gives symbol numbers, not positions, with the last one included. The page must have been checked
// already, which both renderers do by calling CellsOfPage before Title. The early return also
// keeps the - 1 from wrapping below zero when there are no symbols.
std::string Range(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page) {
  if (symbols.empty()) return "0";
  const std::size_t first = static_cast<std::size_t>((page - 1) * PerPage(layout));
  const std::size_t last = std::min(symbols.size(), first + static_cast<std::size_t>(PerPage(layout))) - 1;
  return std::to_string(symbols[first].number) + " to " + std::to_string(symbols[last].number);
}

// The grey glyph number stands at the cell's right edge, where it keeps
// one character's width from the symbol number, or is left out: it never
// runs into that number or into the next cell.
bool ShowsGlyphNumber(const Cell& cell, const CatalogueLayout& layout) {
  if (cell.symbol->firstValue == 0) return false;
  const int unit = layout.label_unit_px;
  // Both formats use this raster measure, so they show the same glyph numbers. In a 100 pixel cell
  // the two numbers and the gap may take 100 - 2 * 4 = 92 pixels.
  const int needed = LabelWidth(std::to_string(cell.symbol->number), unit) + LabelWidth(" ", unit) +
                     LabelWidth(std::to_string(cell.symbol->firstValue), unit);
  return needed <= layout.cell_px - 2 * kLabelPad_px;
}

// This text and the next go into the SVG without escaping, so they must stay free of characters
// such as & and <.
constexpr const char* kKeyLine =
    "Under each symbol its number; in grey the original glyph number, where the library keeps one.";
constexpr const char* kCharacterKey = " At the top left the character it draws.";

std::string KeyLine(const LibraryTable* table) {
  return std::string(kKeyLine) + (table != nullptr && !table->symbols.empty() ? kCharacterKey : "");
}

// "Symbols 1 to 100 of 1241, page 1 of 13".
std::string Title(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page) {
  return "Symbols " + Range(symbols, layout, page) + " of " + std::to_string(symbols.size()) + ", page " +
         std::to_string(page) + " of " + std::to_string(PageCount(symbols.size(), layout));
}

std::string Attribute(const char* name, double value) {
  return std::string(" ") + name + "=\"" + SvgNumber(value) + "\"";
}

}  // namespace

// Rounds up: (1241 + 99) / 100 is 13 and (1200 + 99) / 100 is 12. The division needs at least one
// column and one row. No symbols still count as one page, which then shows just the title and the
// key line.
int PageCount(std::size_t symbols, const CatalogueLayout& layout) {
  const auto per = static_cast<std::size_t>(PerPage(layout));
  return std::max(1, static_cast<int>((symbols + per - 1) / per));
}

std::string CataloguePageSvg(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page,
                             const LibraryTable* table) {
  const std::vector<Cell> cells = CellsOfPage(symbols, layout, page, table);
  const int width = PageWidth(layout);
  const int height = PageHeight(layout);
  // Runs from the width's value to the height's and leaves the outer quotes to the two elements
  // that use it.
  const std::string size = std::to_string(width) + "\" height=\"" + std::to_string(height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" viewBox=\"0 0 " +
         std::to_string(width) + ' ' + std::to_string(height) + "\">\n";
  const std::string title = Title(symbols, layout, page);
  svg += "<title>" + EscapeXml(title) + "</title>\n";
  svg += "<rect width=\"" + size + "\" fill=\"white\"/>\n";
  svg += "<g font-family=\"sans-serif\" font-size=\"" + std::to_string(kTextSize_px) + "\">\n";
  svg += "<text" + Attribute("x", layout.margin_px) + Attribute("y", layout.margin_px + 0.4 * layout.header_px) +
         " font-size=\"16\">" + EscapeXml(title) + "</text>\n";
  svg += "<text" + Attribute("x", layout.margin_px) + Attribute("y", layout.margin_px + 0.8 * layout.header_px) +
         " fill=\"gray\">" + KeyLine(table) + "</text>\n";
  for (const Cell& cell : cells) {
    // SVG places text by its baseline. With the default 20 pixel band and 12 pixel text it lies 4
    // + 2 = 6 pixels above the cell's bottom.
    const double baseline = cell.bottom - (layout.label_px - kTextSize_px) / 2.0 - 2;
    svg += "<text" + Attribute("x", cell.left + kLabelPad_px) + Attribute("y", baseline) + ">" +
           std::to_string(cell.symbol->number) + "</text>\n";
    if (ShowsGlyphNumber(cell, layout)) {
      svg += "<text" + Attribute("x", cell.right - kLabelPad_px) + Attribute("y", baseline) +
             " text-anchor=\"end\" fill=\"gray\">" + std::to_string(cell.symbol->firstValue) +
             "</text>\n";
    }
    if (!cell.character.empty()) {
      // The y is a baseline here too, hence the added text size, where the raster page gives the
      // label's top.
      svg += "<text" + Attribute("x", cell.left + kLabelPad_px) + Attribute("y", cell.top + kLabelPad_px + kTextSize_px) +
             " fill=\"gray\">" + EscapeXml(CodeCharacter(static_cast<unsigned char>(cell.character[0]))) +
             "</text>\n";
    }
  }
  // Later elements paint over earlier ones, so the frames come before the strokes and no frame
  // line covers a symbol.
  svg += "</g>\n<g fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\">\n";
  for (const Cell& cell : cells) {
    // A one pixel stroke is centred on its path, so the half pixel offset makes it fill whole
    // pixels: in a 100 pixel cell the left side covers left to left + 1 and the right side left +
    // 99 to left + 100.
    svg += "<rect" + Attribute("x", cell.left + 0.5) + Attribute("y", cell.top + 0.5) +
           Attribute("width", layout.cell_px - 1) +
           Attribute("height", layout.cell_px + layout.label_px - 1) + "/>\n";
  }
  svg += "</g>\n<g fill=\"none\" stroke=\"black\" stroke-width=\"" + SvgNumber(layout.pen_px) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const Cell& cell : cells) {
    svg += "<g id=\"symbol-" + std::to_string(cell.symbol->number) + "\">\n";
    if (cell.entry != nullptr) {
      svg += "<title>" + EscapeXml(cell.entry->source + (cell.entry->name.empty() ? "" : " " + cell.entry->name)) +
             "</title>\n";
    }
    AppendSvgStrokes(svg, cell.strokes, cell.placement);
    svg += "</g>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

Raster CataloguePageRaster(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout, int page,
                           const LibraryTable* table) {
  const std::vector<Cell> cells = CellsOfPage(symbols, layout, page, table);
  Raster raster(PageWidth(layout), PageHeight(layout));
  const int unit = layout.label_unit_px;
  // The title and the key line in the two halves of the band above the grid.
  const int half = layout.header_px / 2;
  DrawLabel(raster, layout.margin_px, layout.margin_px + (half - LabelHeight(unit)) / 2,
            Title(symbols, layout, page), unit, kInk);
  DrawLabel(raster, layout.margin_px, layout.margin_px + half + (half - LabelHeight(unit)) / 2, KeyLine(table),
            unit, kFaintInk);
  for (const Cell& cell : cells) {
    raster.Frame(cell.left, cell.top, cell.right - 1, cell.bottom - 1, kRule);
    const int labelTop = cell.labelTop + (layout.label_px - LabelHeight(unit)) / 2;
    DrawLabel(raster, cell.left + kLabelPad_px, labelTop, std::to_string(cell.symbol->number), unit, kInk);
    if (ShowsGlyphNumber(cell, layout)) {
      const std::string glyph = std::to_string(cell.symbol->firstValue);
      // The label is placed by its left edge, so its width is subtracted to end it at the padding,
      // as text-anchor does in the SVG.
      DrawLabel(raster, cell.right - kLabelPad_px - LabelWidth(glyph, unit), labelTop, glyph, unit,
                kFaintInk);
    }
    if (!cell.character.empty()) {
      DrawLabel(raster, cell.left + kLabelPad_px, cell.top + kLabelPad_px, cell.character, unit, kFaintInk);
    }
    DrawRasterStrokes(raster, cell.strokes, cell.placement, layout.pen_px, kInk);
  }
  return raster;
}

int WriteCatalogue(const std::vector<LibrarySymbol>& symbols, const CatalogueLayout& layout,
                   const std::filesystem::path& folder, const LibraryTable* table) {
  // The folder itself is made, never missing folders above it: a mistyped
  // path fails instead of growing a tree somewhere.
  std::error_code error;
  if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
    error = std::make_error_code(std::errc::not_a_directory);
  } else {
    // A folder that already exists is no error here, so a catalogue can be written again in place.
    std::filesystem::create_directory(folder, error);
  }
  if (error) throw cli::FileError(folder.string() + ": cannot be made: " + error.message());
  const int pages = PageCount(symbols.size(), layout);
  // Three digits are a minimum: page 7 gives catalogue-007 and page 1000 gives catalogue-1000.
  // Even the longest int fits the 32 bytes.
  auto name = [&](int page, const char* extension) {
    char text[32];
    std::snprintf(text, sizeof text, "catalogue-%03d.%s", page, extension);
    return folder / text;
  };
  // Old extra pages go only after this loop, so a page that cannot be written throws before
  // anything is deleted.
  for (int page = 1; page <= pages; ++page) {
    cli::WriteWholeFile(name(page, "svg").string(), CataloguePageSvg(symbols, layout, page, table));
    WriteRasterPng(name(page, "png"), CataloguePageRaster(symbols, layout, page, table));
  }
  // Walks up from the first unused number and stops where neither file exists, so it relies on
  // unbroken numbering. When 13 pages shrink to 5, pages 6 to 13 go. Testing for either file also
  // catches a page with only one of the two, and remove accepts the missing one.
  for (int page = pages + 1; std::filesystem::exists(name(page, "svg")) ||
                             std::filesystem::exists(name(page, "png"));
       ++page) {
    std::filesystem::remove(name(page, "svg"));
    std::filesystem::remove(name(page, "png"));
  }
  return pages;
}

}  // namespace morvetha::tools

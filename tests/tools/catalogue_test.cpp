#include "tools/catalogue/catalogue_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "host/png/png_file.h"
#include "raster_art.h"
#include "support/fixture_library.h"
#include "tools/catalogue/library_symbols.h"
#include "tools/drawing/png_file.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

constexpr Pair kUp{-64, 0};

std::string StrokeBytes(const std::vector<Pair>& pairs) {
  std::string bytes;
  for (Pair p : pairs) {
    for (int v : {p.x, p.y}) {
      bytes += static_cast<char>(v & 0xFF);
      bytes += static_cast<char>((v >> 8) & 0xFF);
    }
  }
  return bytes;
}

// Three symbols: a cross with no glyph number, a dot from glyph 2041, and a
// slanted line from glyph -7 whose last pair the stroke file lacks.
void WriteFixture(const std::filesystem::path& folder) {
  WriteBytes(folder / "HERSHEY.001", "0 0 5\r\n2041 0 1\r\n-7 0 3\r\n");
  WriteBytes(folder / "HERSHEY.002", StrokeBytes({{-3, 0}, {3, 0}, kUp, {0, -3}, {0, 3}, {1, 1}, {0, 0}, {5, 5}}));
}

std::vector<CatalogueSymbol> FixtureSymbols() {
  ScratchFolder folder;
  WriteFixture(folder.path());
  return ReadLibrarySymbols(folder.Directory());
}

CatalogueLayout TinyLayout() {
  CatalogueLayout layout;
  layout.columns = 2;
  layout.rows = 1;
  layout.cell_px = 24;
  layout.label_px = 10;
  layout.inset_px = 2;
  layout.margin_px = 2;
  layout.header_px = 10;
  layout.scale = 1;
  layout.pen_px = 1;
  layout.label_unit_px = 1;
  return layout;
}

TEST(LibrarySymbols, ReadsEveryRecordAsTheEditorDoes) {
  const std::vector<CatalogueSymbol> symbols = FixtureSymbols();
  ASSERT_EQ(symbols.size(), 3u);
  EXPECT_EQ(symbols[0].number, 1);
  EXPECT_EQ(symbols[0].firstValue, 0);
  EXPECT_EQ(symbols[0].pairs, (std::vector<Pair>{{-3, 0}, {3, 0}, kUp, {0, -3}, {0, 3}}));
  EXPECT_EQ(symbols[1].firstValue, 2041);
  EXPECT_EQ(symbols[1].pairs, (std::vector<Pair>{{1, 1}}));
  // The last record too; pairs past the stroke file's end read as (0, 0).
  EXPECT_EQ(symbols[2].number, 3);
  EXPECT_EQ(symbols[2].firstValue, -7);
  EXPECT_EQ(symbols[2].pairs, (std::vector<Pair>{{0, 0}, {5, 5}, {0, 0}}));
}

TEST(LibrarySymbols, RefusesAMissingStrokeFileWithoutMakingIt) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "HERSHEY.001", "1 0 1\r\n");
  EXPECT_THROW(ReadLibrarySymbols(folder.Directory()), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "HERSHEY.002"));
}

TEST(LibrarySymbols, ReportsTheEditorsIndexErrors) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "HERSHEY.001", "1 0 1\r\n\r\n");
  WriteBytes(folder.path() / "HERSHEY.002", "");
  try {
    ReadLibrarySymbols(folder.Directory());
    FAIL() << "an index ending with an empty line loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
  }
}

TEST(CataloguePages, PageCountRoundsUpAndKeepsOnePage) {
  const CatalogueLayout layout = TinyLayout();
  EXPECT_EQ(PageCount(0, layout), 1);
  EXPECT_EQ(PageCount(2, layout), 1);
  EXPECT_EQ(PageCount(3, layout), 2);
}

TEST(CataloguePages, SvgPageDrawsStrokesAndNumbers) {
  EXPECT_EQ(CataloguePageSvg(FixtureSymbols(), TinyLayout(), 1),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"52\" height=\"48\" viewBox=\"0 0 52 48\">\n"
            "<title>Symbols 1 to 2 of 3, page 1 of 2</title>\n"
            "<rect width=\"52\" height=\"48\" fill=\"white\"/>\n"
            "<g font-family=\"sans-serif\" font-size=\"12\">\n"
            "<text x=\"2\" y=\"6\" font-size=\"16\">Symbols 1 to 2 of 3, page 1 of 2</text>\n"
            "<text x=\"2\" y=\"10\" fill=\"gray\">Under each symbol its number; in grey the original glyph number, where the library keeps one.</text>\n"
            "<text x=\"6\" y=\"45\">1</text>\n"
            "<text x=\"30\" y=\"45\">2</text>\n"
            "<text x=\"46\" y=\"45\" text-anchor=\"end\" fill=\"gray\">2041</text>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\">\n"
            "<rect x=\"2.5\" y=\"12.5\" width=\"23\" height=\"33\"/>\n"
            "<rect x=\"26.5\" y=\"12.5\" width=\"23\" height=\"33\"/>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
            "<g id=\"symbol-1\">\n"
            "<polyline points=\"11,24 17,24\"/>\n"
            "<polyline points=\"14,27 14,21\"/>\n"
            "</g>\n"
            "<g id=\"symbol-2\">\n"
            "<polyline points=\"39,23 39,23\"/>\n"
            "</g>\n"
            "</g>\n"
            "</svg>\n");
}

TEST(CataloguePages, RasterPageDrawsStrokesAndNumbers) {
  EXPECT_EQ(testing::Art(CataloguePageRaster(FixtureSymbols(), TinyLayout(), 2)),
            "....................................................\n"
            "....................................................\n"
            "....................................................\n"
            "....................................................\n"
            "..#####.......#####.................................\n"
            "......#...........#.................................\n"
            "......#...........#.................................\n"
            "...####..###...####.................................\n"
            "......#...........#.................................\n"
            "......#...........#.................................\n"
            "..#####.......#####.................................\n"
            "....................................................\n"
            "..::::::::::::::::::::::::..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:................#.....:..........................\n"
            "..:...............#......:..........................\n"
            "..:..............#.......:..........................\n"
            "..:.............#........:..........................\n"
            "..:............#.........:..........................\n"
            "..:...........#..........:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:......................:..........................\n"
            "..:...#####.......+++++..:..........................\n"
            "..:.......#..........+...:..........................\n"
            "..:.......#..........+...:..........................\n"
            "..:....####..+++....+....:..........................\n"
            "..:.......#.........+....:..........................\n"
            "..:.......#........+.....:..........................\n"
            "..:...#####........+.....:..........................\n"
            "..::::::::::::::::::::::::..........................\n"
            "....................................................\n"
            "....................................................\n");
}

TEST(CataloguePages, WritesEveryPageAsSvgAndPngAndDropsStalePages) {
  ScratchFolder output;
  const std::vector<CatalogueSymbol> symbols = FixtureSymbols();
  CatalogueLayout one = TinyLayout();
  one.columns = 1;
  ASSERT_EQ(WriteCatalogue(symbols, one, output.path()), 3);
  ASSERT_EQ(WriteCatalogue(symbols, TinyLayout(), output.path()), 2);
  for (int page = 1; page <= 2; ++page) {
    const std::string stem = "catalogue-00" + std::to_string(page);
    EXPECT_EQ(morvetha::testing::ReadBytes(output.path() / (stem + ".svg")),
              CataloguePageSvg(symbols, TinyLayout(), page));
    EXPECT_EQ(ReadPng(output.path() / (stem + ".png")),
              ImageOfRaster(CataloguePageRaster(symbols, TinyLayout(), page)));
  }
  EXPECT_FALSE(std::filesystem::exists(output.path() / "catalogue-003.svg"));
  EXPECT_FALSE(std::filesystem::exists(output.path() / "catalogue-003.png"));
}

TEST(CataloguePages, ShrinksASymbolTooBigForItsCell) {
  CatalogueLayout layout = TinyLayout();
  layout.columns = 1;
  // 40 units wide and tall, twice the cell: drawn at half size, centred.
  const std::vector<CatalogueSymbol> symbols{{1, 0, {{0, 0}, {40, 40}}}};
  const std::string svg = CataloguePageSvg(symbols, layout, 1);
  EXPECT_NE(svg.find("<polyline points=\"4,34 24,14\"/>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace morvetha::tools

/*
 * Draws small made-up fonts as a preview page, a grid of labelled cells with a line of sample text
 * below, and compares the SVG and the raster with pages worked out by hand. Pairs become file
 * bytes, pass through CheckFontFile and GlyphsOf, and reach the two renderers as glyphs together
 * with the codes of the sample text. Further tests pin how the sample wraps, that its baseline
 * does not depend on the font's other glyphs, and how UTF-8 text becomes PC codes.
 */
#include "tools/fontcheck/font_preview.h"

#include <gtest/gtest.h>

#include "font_bytes.h"
#include "raster_art.h"
#include "tools/fontcheck/characters.h"

namespace morvetha::tools {
namespace {

using testing::Art;

using testing::Bytes;
using testing::FontFile;
using testing::FontWords;

constexpr Pair kUp{-64, 0};

// Code 33: a corner and a dot; code 34: a short bar.
std::vector<FontGlyph> FixtureGlyphs() {
  // The marker splits code 33 into two strokes; the second is a single point, drawn as a line of
  // no length.
  const std::vector<std::vector<Pair>> codes{{{0, 0}, {4, 0}, {4, 6}, kUp, {0, 6}}, {{0, 2}, {2, 2}}};
  return GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords(codes)))));
}

PreviewLayout TinyLayout() {
  // Two columns of 12 px between margins of 2 make a page 28 px wide, with 24 px for the sample.
  // Scale 1 makes a font unit one pixel, so coordinates can be worked out from the pairs.
  PreviewLayout layout;
  layout.columns = 2;
  layout.cell_px = 12;
  layout.label_px = 16;
  layout.inset_px = 1;
  layout.margin_px = 2;
  layout.scale = 1;
  layout.pen_px = 1;
  layout.label_unit_px = 1;
  return layout;
}

TEST(FontPreview, SvgShowsEachCodeAndTheSample) {
  const std::vector<FontGlyph> glyphs = FixtureGlyphs();
  // Font y runs upward, page y downward. Code 34 has its origin in the middle of its square, (20,
  // 8), so its bar at y 2 is drawn at y 6. There, code 33 would reach the frame at y 2; it is
  // centred by its box instead, with its origin at (6, 11). In the sample a glyph takes its width
  // and 3 px on both sides: "!" starts at 2 + 3 = 5 and takes 10, so the bar starts at 15.
  EXPECT_EQ(FontPreviewSvg(glyphs, SavedCodes(glyphs), TinyLayout(), "a<b>.fnt"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"28\" height=\"66\" viewBox=\"0 0 28 66\">\n"
            "<title>a&lt;b&gt;.fnt</title>\n"
            "<rect width=\"28\" height=\"66\" fill=\"white\"/>\n"
            "<g font-family=\"sans-serif\" font-size=\"11\">\n"
            "<text x=\"6\" y=\"25\">33 !</text>\n"
            "<text x=\"18\" y=\"25\">34 &quot;</text>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"#d0d0d0\" stroke-width=\"1\">\n"
            "<rect x=\"2.5\" y=\"2.5\" width=\"11\" height=\"27\"/>\n"
            "<rect x=\"14.5\" y=\"2.5\" width=\"11\" height=\"27\"/>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
            "<g id=\"code-33\">\n"
            "<polyline points=\"6,11 10,11 10,5\"/>\n"
            "<polyline points=\"6,5 6,5\"/>\n"
            "</g>\n"
            "<g id=\"code-34\">\n"
            "<polyline points=\"20,6 22,6\"/>\n"
            "</g>\n"
            "<g id=\"sample\">\n"
            "<polyline points=\"5,48 9,48 9,42\"/>\n"
            "<polyline points=\"5,42 5,42\"/>\n"
            "<polyline points=\"15,46 17,46\"/>\n"
            "</g>\n"
            "</g>\n"
            "</svg>\n");
}

// In the art # is ink, : the grey frame and . blank paper. The missing "A" leaves a gap of 16 px.
// After the 10 of "!" it no longer fits into 24, so it opens the second line and the bar starts at
// 2 + 16 + 3 = 21. That line lies 32 px below the first, which makes the page 98 rows high instead
// of 66.
TEST(FontPreview, RasterShowsEachCodeAndTheSample) {
  const std::vector<FontGlyph> glyphs = FixtureGlyphs();
  // "!", a character the font lacks (a blank), and the bar.
  EXPECT_EQ(Art(FontPreviewRaster(glyphs, CodesOfText("!A\""), TinyLayout())),
            "............................\n"
            "............................\n"
            "..::::::::::::::::::::::::..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:...#...#..::..........:..\n"
            "..:.......#..::.....###..:..\n"
            "..:.......#..::..........:..\n"
            "..:.......#..::..........:..\n"
            "..:.......#..::..........:..\n"
            "..:.......#..::..........:..\n"
            "..:...#####..::..........:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..:....#####.::#########.:..\n"
            "..:...##...##::#..###..##:..\n"
            "..:........##::....##..##:..\n"
            "..:........##::....##..##:.#\n"
            "..:.....####.::.########.:##\n"
            "..:........##::....##..##:##\n"
            "..:........##::....##..##:..\n"
            "..:...##...##::#..###..##:..\n"
            "..:....#####.::#########.:..\n"
            "..:..........::..........:..\n"
            "..:..........::..........:..\n"
            "..::::::::::::::::::::::::..\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            ".....#...#..................\n"
            ".........#..................\n"
            ".........#..................\n"
            ".........#..................\n"
            ".........#..................\n"
            ".........#..................\n"
            ".....#####..................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            ".....................###....\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n"
            "............................\n");
}

TEST(FontPreview, SampleWrapsToThePageWidth) {
  const std::vector<FontGlyph> glyphs = FixtureGlyphs();
  const PreviewLayout layout = TinyLayout();
  const int oneLine = FontPreviewRaster(glyphs, CodesOfText("!"), layout).height();
  const int lineHeight = kUnitsPerEm;
  // A "!" takes 4 + 3 + 3 = 10 px, so two fit into the 24 px of a line: three need a second line,
  // five a third.
  EXPECT_EQ(FontPreviewRaster(glyphs, CodesOfText("!!!"), layout).height(), oneLine + lineHeight);
  EXPECT_EQ(FontPreviewRaster(glyphs, CodesOfText("!!!!!"), layout).height(), oneLine + 2 * lineHeight);
}

// "!!" takes 20 of the 24 px. Were the blank of 16 px kept at the start of the second line, the
// last "!" would be pushed to a third.
TEST(FontPreview, SampleBreaksBetweenWords) {
  const std::vector<FontGlyph> glyphs = FixtureGlyphs();
  PreviewLayout layout = TinyLayout();
  const int oneLine = FontPreviewRaster(glyphs, CodesOfText("!"), layout).height();
  const int lineHeight = kUnitsPerEm;
  // The blank at the break is left out, so the second word starts the line.
  EXPECT_EQ(FontPreviewRaster(glyphs, CodesOfText("!! !!"), layout).height(), oneLine + lineHeight);

  // A second word that does not fit moves to the next line whole: both
  // lines start at the left edge and nothing stands where its first
  // character alone would still have fitted.
  layout.columns = 3;
  // Three columns leave 36 px. "!", the blank and one more "!" take 10 + 16 + 10 and just fit, so
  // breaking by character would draw the second "!" at x 31.
  const std::string svg = FontPreviewSvg(glyphs, CodesOfText("! !!"), layout, "f");
  const std::string sample = svg.substr(svg.find("<g id=\"sample\">"));
  std::size_t atLeftEdge = 0;
  // The quote in the search text keeps x 15 from matching, so only strokes that start at the left
  // edge are counted.
  for (std::size_t at = sample.find("points=\"5,"); at != std::string::npos;
       at = sample.find("points=\"5,", at + 1)) {
    ++atLeftEdge;
  }
  EXPECT_EQ(atLeftEdge, 4u) << sample;  // two strokes of each line's first "!"
  EXPECT_EQ(sample.find("points=\"31,"), std::string::npos) << sample;
}

TEST(FontPreview, SampleSitsOnTheFontsFixedEmWhateverTheFontHolds) {
  // Code 33: a capital's stem from its foot to its top; code 34 empty, or
  // a symbol far taller than any letter.
  const std::vector<Pair> stem{{0, -9}, {0, 12}};
  const auto sampleOf = [](const std::vector<std::vector<Pair>>& codes) {
    const std::string svg = FontPreviewSvg(GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords(codes))))),
                                           CodesOfText("!"), TinyLayout(), "f");
    // The page size and the cells come before the sample and may change with code 34, so they are
    // cut off before the comparison.
    return svg.substr(svg.find("<g id=\"sample\">"));
  };
  const std::string plain = sampleOf({stem, {}});
  // Both fonts set the same "!"; a line placed by the font's tallest glyph would move it here.
  EXPECT_EQ(plain, sampleOf({stem, {{0, -40}, {0, 60}}}));
  // The line starts under the cells' row (at 2 + 28 + 2 px): the foot on
  // the baseline 25 units down, the top 21 units above it.
  EXPECT_NE(plain.find("<polyline points=\"5,57 5,36\"/>"), std::string::npos) << plain;
}

TEST(Characters, TextBecomesPcCodes) {
  // The codes are those of the PC character set: 130 for the accented e, 176 for the light shade.
  // The euro sign is not in it and gives 0.
  EXPECT_EQ(CodesOfText("A\xC3\xA9\xE2\x96\x91\xE2\x82\xAC"), (std::vector<int>{65, 130, 176, 0}));
  // A byte that is not valid UTF-8 gives one 0, and reading goes on with the next byte. The
  // literal is in two parts because the "a" would otherwise be read as a digit of the hex escape.
  EXPECT_EQ(CodesOfText("\xFF" "a"), (std::vector<int>{0, 97}));
}

}  // namespace
}  // namespace morvetha::tools

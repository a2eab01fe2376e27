/*
 * Draws lines and labels on small rasters and checks the pixels, either as a text picture made by
 * Art or one by one against the glyph table. Each check begins with a raster of its own, so no
 * drawing carries over. The last tests cover the number and text helpers for SVG, which need no
 * raster.
 */
#include "tools/drawing/raster.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/glyphs.h"
#include "raster_art.h"
#include "tools/drawing/label_font.h"
#include "tools/drawing/svg_text.h"

namespace morvetha::tools {
namespace {

using testing::Art;

struct LineCase {
  const char* name;
  // Both ends belong to the line. A pen of 2 adds a pixel to the right and below: from (1, 1) to
  // (3, 1) it fills columns 1 to 4 of rows 1 and 2.
  int x0, y0, x1, y1, pen;
  const char* art;
};

class RasterLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RasterLine, DrawsEveryPixelFromEndToEnd) {
  const LineCase& line = GetParam();
  Raster raster(6, 4);
  raster.Line(line.x0, line.y0, line.x1, line.y1, line.pen, kInk);
  EXPECT_EQ(Art(raster), line.art);
}

// The shallow and backwards cases share one picture, so swapping the ends must not move a pixel.
// The clipped line runs from -2 to 8 and may touch only the six columns that exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterLine,
    ::testing::Values(LineCase{"level", 1, 1, 4, 1, 1, "......\n.####.\n......\n......\n"},
                      LineCase{"shallow", 0, 0, 5, 2, 1, "##....\n..##..\n....##\n......\n"},
                      LineCase{"backwards", 5, 2, 0, 0, 1, "##....\n..##..\n....##\n......\n"},
                      LineCase{"steep", 1, 0, 2, 3, 1, ".#....\n.#....\n..#...\n..#...\n"},
                      LineCase{"one_point", 3, 2, 3, 2, 1, "......\n......\n...#..\n......\n"},
                      LineCase{"wide_pen", 1, 1, 3, 1, 2, "......\n.####.\n.####.\n......\n"},
                      LineCase{"clipped", -2, 3, 8, 3, 1, "......\n......\n......\n######\n"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LabelFont, DrawsThePcCharacterSetAtAnyUnit) {
  for (const int unit : {1, 2}) {
    Raster raster(2 * kLabelCellWidth * unit, kLabelCellHeight * unit);
    DrawLabel(raster, 0, 0, "0\x82", unit, kInk);  // a zero and an e acute
    for (const int code : {0x30, 0x82}) {
      const int left = code == 0x30 ? 0 : kLabelCellWidth * unit;
      for (int y = 0; y < kLabelCellHeight * unit; ++y) {
        for (int x = 0; x < kLabelCellWidth * unit; ++x) {
          // A glyph row is one byte with its highest bit leftmost. Dividing by the unit turns each
          // bit into a square: at unit 2, x = 2 and x = 3 both test 0x40.
          const bool set = (kGlyphs8x14[static_cast<std::size_t>(code)][static_cast<std::size_t>(y / unit)] &
                            (0x80 >> (x / unit))) != 0;
          ASSERT_EQ(raster.At(left + x, y), set ? kInk : kPaper) << code << " at " << x << ", " << y;
        }
      }
    }
  }
  // Four characters of 8 pixels at unit 2 make 64.
  EXPECT_EQ(LabelWidth("33 !", 2), 64);
  EXPECT_EQ(LabelWidth("", 1), 0);
  EXPECT_EQ(LabelHeight(2), 28);
}

TEST(LabelFont, ZeroIsNoBox) {
  // A zero, an O and an eight each differ from the others.
  std::vector<std::string> arts;
  for (const char* text : {"0", "O", "8"}) {
    Raster raster(kLabelCellWidth, kLabelCellHeight);
    DrawLabel(raster, 0, 0, text, 1, kInk);
    arts.push_back(Art(raster));
  }
  EXPECT_NE(arts[0], arts[1]);
  EXPECT_NE(arts[0], arts[2]);
}

// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go to 12 and 37.5 to
// 38. A negative value that rounds to zero loses its sign.
TEST(SvgNumber, RoundsToHundredthsHalfToEven) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {1.5, "1.5"}, {-2, "-2"}, {0.125, "0.12"}, {0.375, "0.38"}, {-0.001, "0"}, {12.05, "12.05"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SvgNumber(value), text) << value;
}

TEST(EscapeXml, EscapesMarkupCharacters) { EXPECT_EQ(EscapeXml("a<b>&\"'"), "a&lt;b&gt;&amp;&quot;&apos;"); }

}  // namespace
}  // namespace morvetha::tools

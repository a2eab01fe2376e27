#include "tools/drawing/raster.h"

#include <gtest/gtest.h>

#include <string>

#include "raster_art.h"
#include "tools/drawing/label_font.h"
#include "tools/drawing/svg_text.h"

namespace morvetha::tools {
namespace {

using testing::Art;

struct LineCase {
  const char* name;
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

TEST(LabelFont, DrawsDigitsInSegments) {
  Raster raster(11, 7);
  DrawLabel(raster, 0, 0, "7-", 1, kInk);
  EXPECT_EQ(Art(raster),
            "#####......\n"
            "...#.......\n"
            "...#.......\n"
            "..#....###.\n"
            "..#........\n"
            ".#.........\n"
            ".#.........\n");
  EXPECT_EQ(LabelWidth("7-", 1), 10);
  EXPECT_EQ(LabelWidth("", 1), 0);
}

TEST(LabelFont, EveryDigitHasAShape) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    Raster raster(5, 7);
    DrawLabel(raster, 0, 0, std::string(1, digit), 1, kInk);
    EXPECT_NE(Art(raster).find('#'), std::string::npos) << digit;
  }
}

TEST(SvgNumber, RoundsToHundredthsHalfToEven) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {1.5, "1.5"}, {-2, "-2"}, {0.125, "0.12"}, {0.375, "0.38"}, {-0.001, "0"}, {12.05, "12.05"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SvgNumber(value), text) << value;
}

TEST(EscapeXml, EscapesMarkupCharacters) { EXPECT_EQ(EscapeXml("a<b>&\"'"), "a&lt;b&gt;&amp;&quot;&apos;"); }

}  // namespace
}  // namespace morvetha::tools

// The three languages, written out whole for a small plot: a line, a bend
// and a dot on a 100 x 50 mm sheet.

#include <gtest/gtest.h>

#include "tools/plot/plot_formats.h"

namespace morvetha::tools {
namespace {

// Compares the whole text that the SVG, HPGL and G-code writers return, and checks how the format
// is picked from a file name. One plot goes through the three writers, in units of 1/40 mm with y
// upwards. Its uneven coordinates show how each language rounds: 801 units are 20.025 mm, and -1
// lies just off the sheet's left edge. The G-code test adds one-stroke plots for other pens and
// speeds.
const Plot kPlot{100, 50, {{{400, 400}, {801, 400}}, {{-1, 2000}, {40, 2000}, {40, 1960}}, {{1000, 1}}}};

TEST(PlotFormats, SvgIsOnePathPerStrokeInMillimetresWithYDown) {
  // The end of each path element, from the closing quote of its d attribute on.
  const char* path =
      "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.3\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\"/>\n";
  // y 2000 is the sheet's top edge, 50 mm, and so becomes 0. The dot becomes a line to its own
  // point, which the round caps make visible.
  EXPECT_EQ(SvgOfPlot(kPlot),
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" height=\"50mm\" "
                        "viewBox=\"0 0 100 50\">\n") +
                "<path d=\"M10 40 L20.02 40" + path +  // 20.025 to the even hundredth
                "<path d=\"M-0.02 0 L1 0 L1 1" + path + "<path d=\"M25 49.98 L25 49.98" + path + "</svg>\n");
}

TEST(PlotFormats, HpglIsWholePlotterUnits) {
  // The dot needs a PD to the place where the pen already is, or it would leave no mark.
  EXPECT_EQ(HpglOfPlot(kPlot),
            "IN;SP1;\n"
            "PU400,400;PD801,400;\n"
            "PU-1,2000;PD40,2000,40,1960;\n"
            "PU1000,1;PD1000,1;\n"
            "PU;SP0;\n");
}

TEST(PlotFormats, GcodeIsExactMillimetresWithThePensLines) {
  // The pen goes up before the first travel, and the feed stands on the first G1 of each stroke.
  EXPECT_EQ(GcodeOfPlot(kPlot, ServoPen(), 1500),
            "G21 G90\nM5\nG4 P0.2\n"
            "G0 X10 Y10\nM3 S1000\nG4 P0.2\nG1 X20.025 Y10 F1500\nM5\nG4 P0.2\n"
            "G0 X-0.025 Y50\nM3 S1000\nG4 P0.2\nG1 X1 Y50 F1500\nG1 X1 Y49\nM5\nG4 P0.2\n"
            "G0 X25 Y0.025\nM3 S1000\nG4 P0.2\nG1 X25 Y0.025 F1500\nM5\nG4 P0.2\n"
            "M2\n");
  // This pen has no dwell, so no G4 appears; F600.5 has to follow the pen's own F300.
  EXPECT_EQ(GcodeOfPlot({10, 10, {{{40, 80}, {80, 80}}}}, ZPen(), 600.5),
            "G21 G90\nG0 Z5\nG0 X1 Y2\nG1 Z0 F300\nG1 X2 Y2 F600.5\nG0 Z5\nM2\n");
  EXPECT_EQ(GcodeOfPlot({10, 10, {{{40, 80}}}}, {"M300 S50", "M300 S30", 0.05}, 60),
            "G21 G90\nM300 S50\nG4 P0.05\nG0 X1 Y2\nM300 S30\nG4 P0.05\nG1 X1 Y2 F60\nM300 S50\nG4 P0.05\nM2\n");
}

TEST(PlotFormats, TheFormatComesFromTheNamesExtension) {
  // Case does not matter, and a dot in a folder's name gives no extension.
  const std::pair<const char*, std::optional<PlotFormat>> cases[] = {
      {"card.svg", PlotFormat::Svg},    {"CARD.SVG", PlotFormat::Svg},  {"a/b.hpgl", PlotFormat::Hpgl},
      {"b.plt", PlotFormat::Hpgl},      {"c.gcode", PlotFormat::Gcode}, {"c.nc", PlotFormat::Gcode},
      {"c.NGC", PlotFormat::Gcode},     {"card.pdf", std::nullopt},     {"svg", std::nullopt},
      {"plots.svg/card", std::nullopt}, {"card.", std::nullopt}};
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfName(name), format) << name;
}

}  // namespace
}  // namespace morvetha::tools

/*
 * Writes a finished plot as SVG, HPGL or G-code text, and picks the format from a file name. The
 * three writers share one pattern: travel to a stroke's first point, lower the pen, then draw
 * through the remaining points. Each needs strokes with at least one point, and a stroke of one
 * point is drawn as a line to itself so that a dot leaves a mark. Coordinates arrive in plotter
 * units; HPGL keeps them, while the other two convert to millimetres.
 */
#include "tools/plot/plot_formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "tools/drawing/svg_text.h"

namespace morvetha::tools {
namespace {

// A number of thousandths as a decimal without trailing zeros: 12.35, -0.5, 7.
std::string ThousandthsText(long thousandths) {
  const long whole = std::labs(thousandths);
  std::string text = (thousandths < 0 ? "-" : "") + std::to_string(whole / 1000);
  if (const long fraction = whole % 1000; fraction != 0) {
    // Adding 1000 keeps the leading zeros: a fraction of 25 becomes "1025", then "025", and 0.025
    // is written. For 12350 the digits "350" lose their last zero and give 12.35.
    std::string digits = std::to_string(1000 + fraction).substr(1);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

std::string DecimalText(double value) { return ThousandthsText(std::lrint(value * 1000)); }

// Plotter units as millimetres, exactly: a unit is 25 thousandths.
std::string MmOfUnits(std::int32_t units) { return ThousandthsText(static_cast<long>(units) * 1000 / kUnitsPerMm); }

// A pause of 0 writes no line at all.
std::string Dwell(double seconds) { return seconds > 0 ? "G4 P" + DecimalText(seconds) + "\n" : ""; }

}  // namespace

std::optional<PlotFormat> FormatOfName(std::string_view name) {
  // Searching for the slash as well keeps a dot in a directory name from counting: "out.d/plot"
  // stops at the slash and has no format.
  const auto dot = name.find_last_of("./");
  if (dot == std::string_view::npos || name[dot] != '.') return std::nullopt;
  std::string extension;
  for (char c : name.substr(dot + 1)) extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "svg") return PlotFormat::Svg;
  if (extension == "hpgl" || extension == "plt") return PlotFormat::Hpgl;
  if (extension == "gcode" || extension == "nc" || extension == "ngc") return PlotFormat::Gcode;
  return std::nullopt;
}

std::string SvgOfPlot(const Plot& plot) {
  const std::string width = SvgNumber(plot.width_mm), height = SvgNumber(plot.height_mm);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  const auto point = [&](PlotPoint p) {
    return SvgNumber(static_cast<double>(p.x) / kUnitsPerMm) + " " +
           SvgNumber(plot.height_mm - static_cast<double>(p.y) / kUnitsPerMm);
  };
  for (const Polyline& stroke : plot.strokes) {
    svg += "<path d=\"M" + point(stroke.front());
    // A dot is a line to itself, so that the round cap shows it.
    for (std::size_t i = stroke.size() == 1 ? 0 : 1; i < stroke.size(); ++i) svg += " L" + point(stroke[i]);
    svg += "\" fill=\"none\" stroke=\"black\" stroke-width=\"" + SvgNumber(kSvgPenWidth_mm) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  }
  return svg + "</svg>\n";
}

std::string HpglOfPlot(const Plot& plot) {
  std::string hpgl = "IN;SP1;\n";
  const auto point = [](PlotPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
  for (const Polyline& stroke : plot.strokes) {
    hpgl += "PU" + point(stroke.front()) + ";PD";
    for (std::size_t i = stroke.size() == 1 ? 0 : 1; i < stroke.size(); ++i) {
      // The first pair follows PD directly and later ones take a comma. A dot passes only i = 0,
      // so it gets none either.
      hpgl += (i > 1 ? "," : "") + point(stroke[i]);
    }
    hpgl += ";\n";
  }
  return hpgl + "PU;SP0;\n";
}

GcodePen ServoPen() { return {"M5", "M3 S1000", 0.2}; }
GcodePen ZPen() { return {"G0 Z5", "G1 Z0 F300", 0}; }

std::string GcodeOfPlot(const Plot& plot, const GcodePen& pen, double feed_mm_per_min) {
  // The pause belongs to the pen line, so the pen has settled before the next move begins.
  const std::string up = pen.up + "\n" + Dwell(pen.dwell_s);
  const std::string down = pen.down + "\n" + Dwell(pen.dwell_s);
  const std::string feed = " F" + DecimalText(feed_mm_per_min);
  const auto point = [](PlotPoint p) { return "X" + MmOfUnits(p.x) + " Y" + MmOfUnits(p.y); };
  std::string gcode = "G21 G90\n" + up;
  for (const Polyline& stroke : plot.strokes) {
    gcode += "G0 " + point(stroke.front()) + "\n" + down;
    for (std::size_t i = stroke.size() == 1 ? 0 : 1; i < stroke.size(); ++i) {
      // The feed is restated on the first drawing move of each stroke because F is modal, and a
      // pen line such as "G1 Z0 F300" would otherwise leave its own feed in force.
      gcode += "G1 " + point(stroke[i]) + (i <= 1 ? feed : "") + "\n";
    }
    gcode += up;
  }
  return gcode + "M2\n";
}

}  // namespace morvetha::tools

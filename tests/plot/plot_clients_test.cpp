// What morvetha-plot writes, read by the programs that read those
// languages: hp2xx draws the HPGL, rs274 (linuxcnc's G-code interpreter)
// runs the G-code, rsvg-convert renders the SVG. Their pictures match our
// own rendering of the plot, rs274 draws the very lines of the HPGL, and so
// do the SVG's paths, to the hundredth of a millimetre they are written in.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/png/png_file.h"
#include "plot/plot_fixture.h"
#include "support/fixture_library.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;
using testing::RasterOfPlot;

constexpr const char* kText =
    "The plotter waits at the corner of the sheet with its pen held high. When the first line of text arrives "
    "it drops the pen, draws the upright of a capital, lifts, moves a few millimetres in the air and drops "
    "again.\n\nDigits and signs: 0123456789 +-*/=<> ()[]{} !?.,:; \"'#$%&@";
constexpr const char* kOptions = " --paper A5 --size 4 --width 128 --align center";
constexpr double kPaperWidth_mm = 148, kPaperHeight_mm = 210;
constexpr double kPxPerMm = 5;  // 127 dots per inch

struct Output {
  int status = -1;
  std::string text;  // stdout and stderr
};

Output RunCommand(const std::string& command) {
  Output output;
  std::FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;) output.text.append(block, got);
  const int status = ::pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class PlotClients : public ::testing::Test {
 protected:
  // The program writes OUT in the scratch folder from the same text and options.
  std::filesystem::path Plot(const std::string& name, const std::string& extra = "") {
    const auto text = folder_.path() / "text.txt";
    WriteBytes(text, kText);
    const auto out = folder_.path() / name;
    const Output run = RunCommand(std::string(MORVETHA_PLOT) + " " + MORVETHA_SIMPLEX_FONT + " --text-file " +
                                  Quoted(text) + kOptions + extra + " -o " + Quoted(out));
    EXPECT_EQ(run.status, 0) << run.text;
    return out;
  }

  // The plot as the HPGL file has it: the lines every client is held to.
  tools::Plot HpglPlot() {
    tools::Plot plot{kPaperWidth_mm, kPaperHeight_mm, {}};
    std::istringstream commands(ReadBytes(Plot("plot.hpgl")));
    PlotPoint pen;
    for (std::string command; std::getline(commands, command, ';');) {
      while (!command.empty() && command.front() == '\n') command.erase(0, 1);
      std::vector<PlotPoint> points;
      std::istringstream numbers(command.size() > 2 ? command.substr(2) : "");
      for (PlotPoint p; numbers >> p.x && numbers.ignore() && numbers >> p.y; numbers.ignore()) points.push_back(p);
      if (command.starts_with("PU") && !points.empty()) pen = points.back();
      if (command.starts_with("PD")) {
        plot.strokes.push_back({pen});
        plot.strokes.back().insert(plot.strokes.back().end(), points.begin(), points.end());
        pen = points.back();
      }
    }
    return plot;
  }

  ScratchFolder folder_;
};

// Pixels darker than mid grey, optionally cut to the box that holds them.
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x]; }
};

template <typename Level>
Ink InkOf(int width, int height, Level level, bool cropped) {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (level(x, y) >= 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (!cropped) left = top = 0, right = width - 1, bottom = height - 1;
  Ink ink{std::max(0, right - left + 1), std::max(0, bottom - top + 1), {}};
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) ink.on.push_back(level(x + left, y + top) < 128);
  }
  return ink;
}

Ink InkOfImage(const RgbImage& image, bool cropped) {
  return InkOf(
      image.width, image.height,
      [&](int x, int y) {
        const Rgb c = image.At(x, y);
        return (c.r + c.g + c.b) / 3;
      },
      cropped);
}

Ink InkOfRaster(const Raster& raster, bool cropped) {
  return InkOf(
      raster.width(), raster.height(), [&](int x, int y) { return raster.At(x, y); }, cropped);
}

// The share of a's ink that has b's ink within `radius` pixels.
double Covered(const Ink& a, const Ink& b, int radius) {
  long inked = 0, covered = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.At(x, y)) continue;
      ++inked;
      bool near = false;
      for (int dy = -radius; dy <= radius && !near; ++dy) {
        for (int dx = -radius; dx <= radius && !near; ++dx) near = b.At(x + dx, y + dy);
      }
      covered += near;
    }
  }
  return inked == 0 ? 0 : static_cast<double>(covered) / inked;
}

void ExpectSamePicture(const Ink& theirs, const Ink& ours) {
  EXPECT_NEAR(theirs.width, ours.width, 3);
  EXPECT_NEAR(theirs.height, ours.height, 3);
  EXPECT_GE(Covered(theirs, ours, 2), 0.995);
  EXPECT_GE(Covered(ours, theirs, 2), 0.995);
}

TEST_F(PlotClients, Hp2xxDrawsTheHpglAsWeDo) {
  const tools::Plot plot = HpglPlot();
  ASSERT_GT(plot.strokes.size(), 300u);
  const auto png = folder_.path() / "hp2xx.png";
  // True size (-t) at 127 dots per inch with the finest pen.
  const Output run =
      RunCommand("hp2xx -q -m png -t -d 127 -p 1 -f " + Quoted(png) + " " + Quoted(folder_.path() / "plot.hpgl"));
  ASSERT_EQ(run.status, 0) << run.text;
  // hp2xx cuts its picture to the drawing; so is ours cut for the comparison.
  ExpectSamePicture(InkOfImage(ReadPng(png), true), InkOfRaster(RasterOfPlot(plot, kPxPerMm, 1), true));
}

TEST_F(PlotClients, RsvgConvertRendersTheSvgAsWeDrawThePlot) {
  const tools::Plot plot = HpglPlot();
  const auto png = folder_.path() / "rsvg.png";
  const Output run =
      RunCommand("rsvg-convert -b white -d 127 -p 127 -o " + Quoted(png) + " " + Quoted(Plot("plot.svg")));
  ASSERT_EQ(run.status, 0) << run.text;
  const RgbImage image = ReadPng(png);
  EXPECT_EQ(image.width, 740);
  EXPECT_EQ(image.height, 1050);
  ExpectSamePicture(InkOfImage(image, false), InkOfRaster(RasterOfPlot(plot, kPxPerMm, 2), false));
}

// The same lines as the plot's, whatever their order and direction: each
// run orders the strokes anew, and a run cut short by the optimiser's time
// bound may order them differently.
void ExpectSameLines(const std::vector<Polyline>& drawn, const std::vector<Polyline>& plot) {
  EXPECT_EQ(drawn.size(), plot.size());
  EXPECT_EQ(testing::DrawnSegments(drawn), testing::DrawnSegments(plot));
  EXPECT_EQ(testing::DrawnPoints(drawn), testing::DrawnPoints(plot));
}

std::int32_t UnitsOf(double mm) { return static_cast<std::int32_t>(std::lrint(mm * kUnitsPerMm)); }

TEST_F(PlotClients, TheSvgPathsAreTheHpglLines) {
  const tools::Plot plot = HpglPlot();
  const std::string svg = ReadBytes(Plot("plot.svg"));
  // Hundredths of a millimetre come back to whole plotter units.
  const std::regex pathData("<path d=\"([^\"]*)\"");
  std::vector<Polyline> paths;
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), pathData); match != std::sregex_iterator(); ++match) {
    std::istringstream steps((*match)[1].str());
    Polyline& path = paths.emplace_back();
    for (std::string step; steps >> step;) {
      double y = 0;
      steps >> y;
      path.push_back({UnitsOf(std::stod(step.substr(1))), UnitsOf(kPaperHeight_mm - y)});
    }
  }
  ExpectSameLines(paths, plot.strokes);
}

// The strokes rs274 draws: its feed moves while the pen is down, the pen down
// while the spindle turns (a servo pen) or while Z is at most 0 (a Z pen).
std::vector<Polyline> Rs274Strokes(const std::string& moves, bool zPen) {
  std::vector<Polyline> strokes;
  bool spindle = false, drawing = false;
  double x = 0, y = 0, z = 0;
  const std::regex move(R"((STRAIGHT_TRAVERSE|STRAIGHT_FEED)\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+))");
  std::istringstream lines(moves);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("START_SPINDLE_CLOCKWISE") != std::string::npos) spindle = true;
    if (line.find("STOP_SPINDLE_TURNING") != std::string::npos) spindle = false;
    const bool down = zPen ? z <= 0 : spindle;
    std::smatch found;
    const bool feed = std::regex_search(line, found, move) && found[1] == "STRAIGHT_FEED";
    if (!down || (!found.empty() && !feed)) drawing = false;
    if (found.empty()) continue;
    const double toX = std::stod(found[2]), toY = std::stod(found[3]);
    if (feed && down) {
      if (!drawing) strokes.push_back({{UnitsOf(x), UnitsOf(y)}});
      strokes.back().push_back({UnitsOf(toX), UnitsOf(toY)});
      drawing = true;
    }
    x = toX, y = toY, z = std::stod(found[4]);
  }
  return strokes;
}

TEST_F(PlotClients, Rs274RunsTheGcodeAlongTheHpglLines) {
  const tools::Plot plot = HpglPlot();
  const std::string rs274 = std::string(MORVETHA_LINUXCNC_ROOT) + "/usr/bin/rs274";
  ASSERT_TRUE(std::filesystem::exists(rs274)) << rs274 << " is missing: scripts/test.sh unpacks it";
  WriteBytes(folder_.path() / "tool.tbl", "");
  WriteBytes(folder_.path() / "rs274.var", "");
  for (const bool zPen : {false, true}) {
    const auto gcode = Plot(zPen ? "z.ngc" : "servo.gcode", zPen ? " --pen z" : "");
    const Output run = RunCommand("LD_LIBRARY_PATH=" + std::string(MORVETHA_LINUXCNC_ROOT) + "/usr/lib " + rs274 +
                                  " -g -t " + Quoted(folder_.path() / "tool.tbl") + " -v " +
                                  Quoted(folder_.path() / "rs274.var") + " " + Quoted(gcode));
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_NE(run.text.find("PROGRAM_END()"), std::string::npos) << run.text;
    SCOPED_TRACE(zPen ? "Z pen" : "servo pen");
    ExpectSameLines(Rs274Strokes(run.text, zPen), plot.strokes);
  }
}

}  // namespace
}  // namespace morvetha::tools

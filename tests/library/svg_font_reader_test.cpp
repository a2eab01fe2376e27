#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "library_pair.h"
#include "svg_font_reader.h"
#include "svg_path.h"

namespace morvetha::hershey {
namespace {

// A font whose H stands 21 units high, so one font unit is one library
// unit; with horiz-adv-x 0 the origin is x = 0, and y = 0 is the baseline
// (library y = -9). Its stated cap-height (50) is ignored for the H.
std::string Font(const std::string& glyphs) {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>\n"
         "<font id=\"t\" horiz-adv-x=\"0\">\n"
         "<font-face units-per-em=\"1000\" ascent=\"800\" descent=\"-200\" cap-height=\"50\"/>\n"
         "<glyph unicode=\"H\" glyph-name=\"H\" d=\"M 0 0 L 0 21\"/>\n" +
         glyphs + "</font></defs></svg>\n";
}

std::vector<Pair> PairsOf(const std::string& d) {
  const SvgFontRead read = ReadSvgFont(Font("<glyph unicode=\"x\" d=\"" + d + "\"/>\n"), "t.svg");
  return read.glyphs.at(1).pairs;
}

constexpr Pair kUp{kPenUpX, kPenUpY};

TEST(SvgFontReader, EveryStraightCommandAbsoluteAndRelative) {
  const struct {
    const char* d;
    std::vector<Pair> pairs;
  } cases[] = {
      {"M 1 2 L 3 4", {{1, -7}, {3, -5}}},
      {"m 1 2 l 3 4", {{1, -7}, {4, -3}}},
      {"M 1 2 3 4 5 6", {{1, -7}, {3, -5}, {5, -3}}},  // pairs after a moveto draw lines
      {"m 1 2 3 4", {{1, -7}, {4, -3}}},
      {"M 1 2 H 5 h 1 V 3 v 2", {{1, -7}, {5, -7}, {6, -7}, {6, -6}, {6, -4}}},
      {"M 0 0 L 4 0 L 4 4 Z", {{0, -9}, {4, -9}, {4, -5}, {0, -9}}},
      {"M 0 0 L 4 0 z l 0 3", {{0, -9}, {4, -9}, {0, -9}, kUp, {0, -9}, {0, -6}}},
      {"M 0 0 L 1 0 M 5 5 L 6 5", {{0, -9}, {1, -9}, kUp, {5, -4}, {6, -4}}},
      {"M 0 0 M 2 2 L 2 3", {{2, -7}, {2, -6}}},    // a moveto alone draws nothing
      {"M1.5.5L2,3e0", {{2, -8}, {2, -6}}},         // 1.5 and 0.5 - 9 round half to even
      {"M 0 0 L 0.2 0 L 3 0", {{0, -9}, {3, -9}}},  // a repeated point counts once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(PairsOf(c.d), c.pairs);
  }
}

TEST(SvgFontReader, CurveCommandsRelativeAndSmoothAgreeWithTheirLongForms) {
  const struct {
    const char* d;
    const char* same;
  } cases[] = {
      {"m 0 0 c 0 8 8 8 8 0", "M 0 0 C 0 8 8 8 8 0"},
      {"M 0 0 C 0 8 8 8 8 0 S 16 -8 16 0", "M 0 0 C 0 8 8 8 8 0 C 8 -8 16 -8 16 0"},
      {"M 0 0 S 8 8 8 0", "M 0 0 C 0 0 8 8 8 0"},  // no curve before: the first control is the point
      {"M 0 0 Q 4 8 8 0 T 16 0", "M 0 0 Q 4 8 8 0 Q 12 -8 16 0"},
      {"M 0 0 q 4 8 8 0 t 8 0", "M 0 0 Q 4 8 8 0 Q 12 -8 16 0"},
      {"M 10 0 a 10 10 0 0 1 -10 10", "M 10 0 A 10 10 0 0 1 0 10"},
      {"M 10 0 A 10 10 0 0110 10", "M 10 0 A 10 10 0 0 1 10 10"},  // flags without separators
      {"M 0 0 A 0 5 0 0 1 4 4", "M 0 0 L 4 4"},                    // a zero radius draws a line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(PairsOf(c.d), PairsOf(c.same));
  }
}

double DistanceToSegment(PathPoint p, PathPoint a, PathPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToChain(PathPoint p, const PathStroke& chain) {
  double nearest = HUGE_VAL;
  for (std::size_t i = 1; i < chain.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(p, chain[i - 1], chain[i]));
  return nearest;
}

// Every point of the exact curve lies within the tolerance of the chain,
// and the chain's corners lie on the curve.
TEST(SvgPath, CurvesStayWithinTheirTolerance) {
  const auto cubic = [](double t) {
    const double u = 1 - t;
    return PathPoint{3 * u * t * t * 30 + t * t * t * 30, 3 * u * u * t * 40 + 3 * u * t * t * 40};
  };
  const auto quadratic = [](double t) { return PathPoint{2 * (1 - t) * t * 10 + t * t * 20, 2 * (1 - t) * t * 30}; };
  const auto arc = [](double t) {  // the large arc from (10, 0) to (0, 10) about (0, 0), clockwise in y up
    const double angle = -t * 1.5 * std::numbers::pi;
    return PathPoint{10 * std::cos(angle), 10 * std::sin(angle)};
  };
  const struct {
    const char* d;
    std::function<PathPoint(double)> exact;
  } cases[] = {
      {"M 0 0 C 0 40 30 40 30 0", cubic},
      {"M 0 0 Q 10 30 20 0", quadratic},
      {"M 10 0 A 10 10 0 1 0 0 10", arc},
  };
  for (double tolerance : {0.5, 0.05}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.d) + " within " + std::to_string(tolerance));
      const std::vector<PathStroke> strokes = ReadSvgPath(c.d, tolerance);
      ASSERT_EQ(strokes.size(), 1u);
      const PathStroke& chain = strokes[0];
      EXPECT_GT(chain.size(), 3u);
      EXPECT_NEAR(chain.back().x, c.exact(1).x, 1e-9);
      EXPECT_NEAR(chain.back().y, c.exact(1).y, 1e-9);
      for (int i = 0; i <= 1000; ++i) EXPECT_LE(DistanceToChain(c.exact(i / 1000.0), chain), tolerance + 1e-9);
    }
  }
}

// The tolerance holds in library units whatever cap-height the font
// states: this font's H gives one library unit a font unit, its stated
// cap-height (50) would give 0.42.
TEST(SvgFontReader, FlattensWithinTheToleranceInLibraryUnits) {
  const char* d = "M 0 0 Q 50 100 100 0";
  std::vector<Pair> expected;
  const std::vector<PathStroke> strokes = ReadSvgPath(d, kSvgFlatteningTolerance);
  for (const PathPoint& point : strokes.at(0)) {
    const Pair pair = *RoundToPair(point.x, point.y - 9);
    if (expected.empty() || expected.back() != pair) expected.push_back(pair);
  }
  EXPECT_GT(expected.size(), 10u);
  EXPECT_EQ(PairsOf(d), expected);
}

TEST(RoundToPair, HalfToEvenAndNeverThePenUpMarker) {
  const struct {
    double x, y;
    Pair pair;
  } cases[] = {
      {2.5, -1.5, {2, -2}},    {3.5, 0.5, {4, 0}}, {-0.4, 7.6, {0, 8}}, {-64, 0, {-63, 0}},  // exact: moved along x
      {-64.2, 0.4, {-64, 1}},                                                                // y is the further off
      {-64.4, -0.1, {-65, 0}},                                                               // x is the further off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(RoundToPair(c.x, c.y), std::optional<Pair>(c.pair));
  }
  EXPECT_EQ(RoundToPair(40000, 0), std::nullopt);
}

TEST(SvgFontReader, ScalesCapitalsOntoTheHersheyBodyAndKeepsNames) {
  // The H stands 700 high: 21 / 700 library units a font unit, the origin
  // at the middle of the advance.
  const std::string font =
      "<svg><font horiz-adv-x=\"400\"><font-face units-per-em=\"1000\" cap-height=\"500\"/>"
      "<glyph unicode=\"H\" glyph-name=\"H\" d=\"M 0 0 L 0 700 M 400 0 L 400 700\"/>"
      "<glyph unicode=\"&#xe9;\" glyph-name=\"eacute\" horiz-adv-x=\"300\" d=\"M 150 0 L 150 400\"/>"
      "<glyph unicode=\"ffi\" glyph-name=\"f_f_i\" d=\"M -1933.3 300 L 0 300\"/>"
      "</font></svg>";
  const SvgFontRead read = ReadSvgFont(font, "f.svg");
  ASSERT_EQ(read.glyphs.size(), 3u);
  EXPECT_EQ(read.glyphs[0].pairs, (std::vector<Pair>{{-6, -9}, {-6, 12}, kUp, {6, -9}, {6, 12}}));
  EXPECT_EQ(read.glyphs[0].left, -6);
  EXPECT_EQ(read.glyphs[0].right, 6);
  EXPECT_EQ(read.glyphs[1].character, "\xC3\xA9");
  EXPECT_EQ(read.glyphs[1].name, "eacute");
  EXPECT_EQ(read.glyphs[1].pairs, (std::vector<Pair>{{0, -9}, {0, 3}}));
  EXPECT_EQ(read.glyphs[1].left, -4);  // -4.5 and 4.5, half to even
  EXPECT_EQ(read.glyphs[1].right, 4);
  EXPECT_EQ(read.glyphs[2].character, "");  // more than one character
  // (-1933.3 - 200) * 0.03 = -63.999 and 300 * 0.03 - 9 = 0: the marker,
  // moved to the side of the exact point.
  EXPECT_EQ(read.glyphs[2].pairs.front(), (Pair{-63, 0}));
}

TEST(SvgFontReader, RejectsWhatIsNotAnSvgFont) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"<svg><font>", "t.svg:1: "},
      {"<svg><g/></svg>", "t.svg: no <font> element: not an SVG font"},
      {Font("<glyph glyph-name=\"bad\" d=\"L 1 1\"/>\n"),
       "t.svg:6: glyph \"bad\": path data, character 1: the path begins with \"L\" where a moveto (M or m) belongs"},
      {Font("<glyph glyph-name=\"bad\" d=\"M 1\"/>\n"),
       "t.svg:6: glyph \"bad\": path data, character 4: a number is missing after M"},
      {Font("<glyph glyph-name=\"bad\" d=\"M 1 1 X 2\"/>\n"),
       "t.svg:6: glyph \"bad\": path data, character 7: unknown path command \"X\""},
      {Font("<glyph glyph-name=\"bad\" d=\"M 0 0 A 1 1 0 2 0 1 1\"/>\n"),
       "t.svg:6: glyph \"bad\": path data, character 15: a flag (0 or 1) is missing after A"},
      {Font("<glyph glyph-name=\"bad\" horiz-adv-x=\"wide\"/>\n"), "t.svg:6: horiz-adv-x \"wide\" is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadSvgFont(c.text, "t.svg");
      ADD_FAILURE() << "no error";
    } catch (const SourceError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, c.error.size()), c.error);
    }
  }
}

}  // namespace
}  // namespace morvetha::hershey

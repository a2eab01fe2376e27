/*
 * Splits lists of pairs into strokes at the pen-up marker and measures the bounds of the result.
 * The split cases fix when a marker separates and when it counts as a point, and the bounds test
 * builds on that same split.
 */
#include "tools/drawing/strokes.h"

#include <gtest/gtest.h>

namespace morvetha::tools {
namespace {

constexpr Pair kUp{-64, 0};

struct SplitCase {
  const char* name;
  std::vector<Pair> pairs;
  std::vector<Stroke> strokes;
};

class SplitStrokesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStrokesTest, ReadsMarkersAsTheEditorDraws) {
  const std::vector<Pair>& pairs = GetParam().pairs;
  EXPECT_EQ(SplitStrokes(pairs), GetParam().strokes);
}

// In markers_twice the first marker ends the stroke (0, 0), so the second one stands at the
// beginning of the next stroke and stays in it as a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStrokesTest,
    ::testing::Values(
        SplitCase{"none", {}, {}},
        SplitCase{"one_stroke", {{0, 0}, {1, 2}, {3, 4}}, {{{0, 0}, {1, 2}, {3, 4}}}},
        SplitCase{"two_strokes", {{0, 0}, {1, 0}, kUp, {5, 5}}, {{{0, 0}, {1, 0}}, {{5, 5}}}},
        // A marker that begins a stroke is one of its points.
        SplitCase{"marker_first", {kUp, {2, 2}}, {{kUp, {2, 2}}}},
        SplitCase{"markers_twice", {{0, 0}, kUp, kUp, {1, 1}}, {{{0, 0}}, {kUp, {1, 1}}}},
        SplitCase{"marker_last", {{0, 0}, {1, 1}, kUp}, {{{0, 0}, {1, 1}}}},
        // Only (-64, 0) is a marker.
        SplitCase{"near_marker", {{0, 0}, {-64, 1}}, {{{0, 0}, {-64, 1}}}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Both markers here end a stroke, leaving (-3, 7), (4, -2) and (1, 9). Counting a marker as a
// point would make minX -64.
TEST(StrokeBounds, CoverPointsButNotEndingMarkers) {
  const Bounds bounds = StrokeBounds(SplitStrokes(std::vector<Pair>{{-3, 7}, {4, -2}, kUp, {1, 9}, kUp}));
  EXPECT_FALSE(bounds.empty);
  EXPECT_EQ(bounds.minX, -3);
  EXPECT_EQ(bounds.maxX, 4);
  EXPECT_EQ(bounds.minY, -2);
  EXPECT_EQ(bounds.maxY, 9);
  EXPECT_TRUE(StrokeBounds({}).empty);
}

}  // namespace
}  // namespace morvetha::tools

// Joining and ordering strokes: what is drawn stays the same, the travel in
// the air shrinks, and the lower bounds hold against the best order found
// by trying them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "plot/plot_fixture.h"
#include "tools/plot/stroke_order.h"

namespace morvetha::tools {
namespace {

using testing::DrawnPoints;
using testing::DrawnSegments;

// Checks JoinStrokes on small cases written out by hand, and OrderStrokes and PenUpLowerBound on
// random strokes. Strokes are joined first and then ordered from the pen's start; the drawn
// segments and points must stay the same, while PenUpLength measures what was gained. For a few
// strokes BestTravel tries every order and direction, and its result has to lie between the lower
// bounds and the travel that OrderStrokes reaches. Relations are checked rather than fixed
// lengths, except for one row of dots worked out by hand.
struct JoinCase {
  const char* name;
  std::vector<Polyline> strokes;
  std::vector<Polyline> joined;
};

class Joining : public ::testing::TestWithParam<JoinCase> {};

// Compares order and direction too, not only what is drawn.
TEST_P(Joining, JoinsStrokesWhoseEndsMeet) { EXPECT_EQ(JoinStrokes(GetParam().strokes), GetParam().joined); }

// A stroke may be turned round or put in front to fit. A ring repeats its first point at the end.
// Where three strokes meet at (1, 0), the first two join and the third stays alone, since the
// point is no longer an end of the joined stroke.
INSTANTIATE_TEST_SUITE_P(
    Strokes, Joining,
    ::testing::Values(
        JoinCase{"end_to_start", {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}}, {{{0, 0}, {1, 0}, {1, 1}}}},
        JoinCase{"end_to_end_reversed", {{{0, 0}, {1, 0}}, {{1, 1}, {1, 0}}}, {{{0, 0}, {1, 0}, {1, 1}}}},
        JoinCase{"grows_at_its_start", {{{1, 0}, {2, 0}}, {{0, 0}, {1, 0}}}, {{{0, 0}, {1, 0}, {2, 0}}}},
        JoinCase{"start_to_start", {{{1, 0}, {2, 0}}, {{1, 0}, {0, 0}}}, {{{0, 0}, {1, 0}, {2, 0}}}},
        JoinCase{"dot_on_an_end_taken_in", {{{5, 5}}, {{5, 5}, {6, 6}}}, {{{5, 5}, {6, 6}}}},
        JoinCase{"apart_stay_apart", {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}}, {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}}},
        JoinCase{"a_closed_ring",
                 {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 0}}},
                 {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}}},
        JoinCase{"three_at_one_point",
                 {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}},
                 {{{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {1, 1}}}}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// Strokes of 1 to 4 points on a small grid, so that ends often meet.
std::vector<Polyline> RandomStrokes(unsigned seed, int count, int grid) {
  // The same seed gives the same strokes on each run, but the distributions may differ between
  // standard libraries, so tests should not expect particular coordinates.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> coordinate(0, grid), length(1, 4);
  std::vector<Polyline> strokes(static_cast<std::size_t>(count));
  for (Polyline& stroke : strokes) {
    // Braces evaluate from left to right, so x is drawn before y. A length of 1 gives a dot.
    for (int n = length(random); n > 0; --n) stroke.push_back({coordinate(random), coordinate(random)});
  }
  return strokes;
}

TEST(StrokeOrder, DrawsWhatTheTextDrawsWithLessTravel) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const std::vector<Polyline> strokes = RandomStrokes(seed, 300, 60);
    const std::vector<Polyline> joined = JoinStrokes(strokes);
    const std::vector<Polyline> ordered = OrderStrokes(joined, {0, 0});
    // Nearest neighbour alone, the order that improving starts from and must not make longer.
    const std::vector<Polyline> nearest = OrderStrokes(joined, {0, 0}, {.improve = false});
    EXPECT_EQ(DrawnSegments(joined), DrawnSegments(strokes)) << seed;
    // Points are compared as well because a dot has no segment: losing one would pass the check
    // above.
    EXPECT_EQ(DrawnPoints(joined), DrawnPoints(strokes)) << seed;
    EXPECT_EQ(DrawnSegments(ordered), DrawnSegments(strokes)) << seed;
    EXPECT_EQ(DrawnPoints(ordered), DrawnPoints(strokes)) << seed;
    // Ordering may turn strokes round but does not join them.
    EXPECT_EQ(ordered.size(), joined.size());
    EXPECT_LE(PenUpLength(ordered, {0, 0}), PenUpLength(nearest, {0, 0})) << seed;
    EXPECT_LT(PenUpLength(nearest, {0, 0}), PenUpLength(strokes, {0, 0})) << seed;
    EXPECT_LE(PenUpLowerBound(joined, PlotPoint{0, 0}), PenUpLength(ordered, {0, 0})) << seed;
  }
}

// The shortest travel over every order and direction of the strokes, from
// `start` or, without one, between the strokes alone.
double BestTravel(const std::vector<Polyline>& strokes, std::optional<PlotPoint> start) {
  std::vector<int> order(strokes.size());
  // next_permutation reaches every order only when it starts from the sorted one.
  std::iota(order.begin(), order.end(), 0);
  double best = std::numeric_limits<double>::infinity();
  do {
    // Bit k turns round the stroke in place k of the order. The work grows as n! * 2^n: 720 * 64 =
    // 46080 routes for six strokes, so keep the count small.
    for (unsigned flips = 0; flips < (1u << strokes.size()); ++flips) {
      double travel = 0;
      PlotPoint pen = start.value_or(PlotPoint{});
      for (std::size_t k = 0; k < order.size(); ++k) {
        const Polyline& stroke = strokes[order[k]];
        const bool reversed = (flips >> k) & 1;
        // Without a start the way to the first stroke costs nothing, and the pen's initial value
        // is not used.
        if (k > 0 || start) travel += Distance(pen, reversed ? stroke.back() : stroke.front());
        pen = reversed ? stroke.front() : stroke.back();
      }
      best = std::min(best, travel);
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

TEST(StrokeOrder, ComesCloseToTheBestOrderAndTheBoundsStayBelowIt) {
  double found = 0, best = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const std::vector<Polyline> strokes = RandomStrokes(seed, 6, 1000);
    const double bestTravel = BestTravel(strokes, PlotPoint{0, 0});
    const double travel = PenUpLength(OrderStrokes(strokes, {0, 0}), {0, 0});
    const double tree = PenUpLowerBound(strokes, PlotPoint{0, 0});
    // Given 40 and a travel already reached, the bound may only rise above the plain one, and
    // still must not pass the best. The 1e-9 allows for rounding, as the sums are added in
    // different orders.
    const double heldKarp = PenUpLowerBound(strokes, PlotPoint{0, 0}, {40, travel});
    EXPECT_LE(tree, heldKarp) << seed;
    EXPECT_LE(heldKarp, bestTravel + 1e-9) << seed;
    const double bestBetween = BestTravel(strokes, std::nullopt);
    EXPECT_LE(PenUpLowerBound(strokes, std::nullopt, {40, 1.1 * bestBetween}), bestBetween + 1e-9) << seed;
    EXPECT_GE(travel, bestTravel - 1e-9) << seed;
    found += travel;
    best += bestTravel;
  }
  // The 5 % holds for the sum over the seeds; a single one may do worse.
  EXPECT_LE(found, 1.05 * best);
}

TEST(StrokeOrder, MendsTheZigzagOfNearestNeighbour) {
  // Dots on a row, each further out on alternating sides: nearest neighbour
  // swings from side to side; the best route clears one side first.
  const std::vector<Polyline> strokes{{{10, 0}}, {{-22, 0}}, {{48, 0}}, {{-106, 0}}, {{233, 0}}};
  // 10 + 32 + 70 + 154 + 339 = 605, going 10, -22, 48, -106, 233.
  EXPECT_EQ(PenUpLength(OrderStrokes(strokes, {0, 0}, {.improve = false}), {0, 0}), 605);
  // Left side first: 106 out, then 339 across to 233, which makes 445. The right side first would
  // take 233 + 339 = 572.
  EXPECT_EQ(PenUpLength(OrderStrokes(strokes, {0, 0}), {0, 0}), 445);
  EXPECT_EQ(BestTravel(strokes, PlotPoint{0, 0}), 445);
}

TEST(StrokeOrder, ATimeBoundOfNothingKeepsTheNearestNeighbourOrder) {
  const std::vector<Polyline> strokes = JoinStrokes(RandomStrokes(7, 400, 80));
  // With no time for improving, the result must equal the plain order stroke for stroke, not
  // merely in length.
  EXPECT_EQ(OrderStrokes(strokes, {0, 0}, {.time_bound = std::chrono::milliseconds(0)}),
            OrderStrokes(strokes, {0, 0}, {.improve = false}));
}

TEST(StrokeOrder, NoStrokesNoTravel) {
  EXPECT_TRUE(OrderStrokes({}, {0, 0}).empty());
  EXPECT_EQ(PenUpLowerBound({}, PlotPoint{0, 0}), 0);
  // No strokes give 0 with the extra bound options too, and without a start.
  EXPECT_EQ(PenUpLowerBound({}, std::nullopt, {10, 5}), 0);
  EXPECT_EQ(OrderStrokes({{{3, 4}}}, {0, 0}), (std::vector<Polyline>{{{3, 4}}}));
}

}  // namespace
}  // namespace morvetha::tools

// Laying out and ordering prose for the plotter: a paragraph and a page of
// about 3,000 characters in the simplex font. Each ordering benchmark
// reports the pen's travel in the air between strokes (from the first
// stroke's start, so the trip from the paper's corner does not hide the
// differences) for text order, the nearest-neighbour order alone, the
// optimised order and two lower bounds on any order's travel: the strokes'
// minimum spanning tree and the Held-Karp bound of penalised trees (both
// computed once, outside the timing); the nearest-neighbour rows are the
// time baseline.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/font_glyphs.h"
#include "tools/plot/stroke_order.h"
#include "tools/plot/text_layout.h"

namespace {

using namespace morvetha::tools;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<FontGlyph>& Glyphs() {
  static const std::vector<FontGlyph> glyphs = [] {
    const std::string bytes = ReadFile(MORVETHA_SIMPLEX_FONT);
    return GlyphsOf(CheckFontFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  }();
  return glyphs;
}

// The whole prose, or its first paragraph.
std::string Prose(bool page) {
  const std::string prose = ReadFile(MORVETHA_PLOT_PROSE);
  return page ? prose : prose.substr(0, prose.find("\n\n"));
}

LayoutOptions PageLayout() {
  LayoutOptions options;
  options.size_mm = 3;
  options.width_mm = 190;
  return options;
}

double TravelBetween(const std::vector<Polyline>& strokes) {
  return strokes.empty() ? 0 : PenUpLength(strokes, strokes.front().front()) / kUnitsPerMm;
}

constexpr int kBoundRounds = 60;

struct TravelBounds {
  double tree_mm = 0;
  double held_karp_mm = 0;
};

// The two bounds on the travel between the joined strokes of the page or
// the paragraph, computed once each; the Held-Karp steps are sized by the
// nearest-neighbour order's travel.
const TravelBounds& BoundsOf(bool page, const std::vector<Polyline>& joined) {
  static std::map<bool, TravelBounds> computed;
  if (const auto found = computed.find(page); found != computed.end()) return found->second;
  const double nearest = TravelBetween(OrderStrokes(joined, {0, 0}, {.improve = false})) * kUnitsPerMm;
  TravelBounds& bounds = computed[page];
  bounds.tree_mm = PenUpLowerBound(joined, std::nullopt) / kUnitsPerMm;
  bounds.held_karp_mm = PenUpLowerBound(joined, std::nullopt, {kBoundRounds, nearest}) / kUnitsPerMm;
  return bounds;
}

void BM_LayOutPage(benchmark::State& state) {
  const std::string text = Prose(true);
  std::size_t strokes = 0;
  for (auto _ : state) {
    const TextLayout layout = LayOutText(Glyphs(), text, PageLayout());
    strokes = layout.strokes.size();
    benchmark::DoNotOptimize(strokes);
  }
  state.counters["characters"] = static_cast<double>(text.size());
  state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_LayOutPage)->Unit(benchmark::kMillisecond);

// Layout, joining and ordering: what morvetha-plot does before writing.
// range(0): 1 for the page, 0 for the paragraph; range(1): 1 to improve
// the nearest-neighbour order, 0 for that order alone.
void BM_LayOutAndOrder(benchmark::State& state) {
  const std::string text = Prose(state.range(0) == 1);
  const OrderEffort effort{std::chrono::milliseconds(1000), state.range(1) == 1};
  std::vector<Polyline> textOrder, ordered;
  for (auto _ : state) {
    textOrder = LayOutText(Glyphs(), text, PageLayout()).strokes;
    ordered = OrderStrokes(JoinStrokes(textOrder), {0, 0}, effort);
    benchmark::DoNotOptimize(ordered.data());
  }
  const double textTravel = TravelBetween(textOrder);
  const double orderedTravel = TravelBetween(ordered);
  const TravelBounds& bounds = BoundsOf(state.range(0) == 1, JoinStrokes(textOrder));
  state.counters["strokes"] = static_cast<double>(textOrder.size());
  state.counters["joined"] = static_cast<double>(ordered.size());
  state.counters["text_order_mm"] = textTravel;
  state.counters["ordered_mm"] = orderedTravel;
  state.counters["tree_bound_mm"] = bounds.tree_mm;
  state.counters["held_karp_bound_mm"] = bounds.held_karp_mm;
  state.counters["ordered/text"] = orderedTravel / textTravel;
  state.counters["ordered/bound"] = orderedTravel / bounds.held_karp_mm;
}
BENCHMARK(BM_LayOutAndOrder)
    ->ArgNames({"page", "improved"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

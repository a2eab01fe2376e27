// The emulated screen's drawing costs: a full screen of text, the scroll, a
// page of symbol-sized strokes, and lines reaching far outside the viewport.

#include <benchmark/benchmark.h>

#include <string>

#include "host/memory/memory_host.h"
#include "platform/screen.h"

namespace morvetha {
namespace {

void BM_FullScreenOfText(benchmark::State& state) {
  MemoryHost host;
  Screen screen(host);
  (void)screen.SetScreenMode(9);
  const std::string line(80, 'M');
  for (auto _ : state) {
    for (int row = 1; row <= 25; ++row) {
      screen.SetTextCursor(row, 1);
      screen.WriteText(line);
    }
    benchmark::DoNotOptimize(screen.Pixel(0, 0));
  }
}
BENCHMARK(BM_FullScreenOfText);

void BM_LineEndScroll(benchmark::State& state) {
  MemoryHost host;
  Screen screen(host);
  (void)screen.SetScreenMode(9);
  for (auto _ : state) {
    screen.SetTextCursor(24, 1);
    screen.WriteText("x", true);
  }
}
BENCHMARK(BM_LineEndScroll);

// Twenty symbols of 100 strokes of about 12 pixels each, drawn in the
// drawing area's window as the symbol page and code panel do.
void BM_TwentySymbolsOfStrokes(benchmark::State& state) {
  MemoryHost host;
  Screen screen(host);
  (void)screen.SetScreenMode(9);
  screen.SetViewport(0, 70, 639, 349);
  screen.SetWindow(0, 0, 639, 278.849243f);
  for (auto _ : state) {
    for (int symbol = 0; symbol < 20; ++symbol) {
      const double ox = 40 + (symbol % 10) * 60, oy = 60 + (symbol / 10) * 120;
      screen.SetPoint(ox, oy, 7);
      for (int i = 0; i < 100; ++i) screen.LineTo(ox + (i * 7) % 25 - 12, oy + (i * 11) % 25 - 12, 7);
    }
    benchmark::DoNotOptimize(screen.Pixel(320, 200));
  }
}
BENCHMARK(BM_TwentySymbolsOfStrokes);

void BM_LinesFarOutside(benchmark::State& state) {
  MemoryHost host;
  Screen screen(host);
  (void)screen.SetScreenMode(9);
  screen.SetViewport(72, 77, 88, 105);
  screen.SetWindow(-16, -16, 16, 16);
  for (auto _ : state) {
    screen.SetPoint(-32768, -32768, 7);
    screen.LineTo(32767, 32767, 7);
    screen.LineTo(-32768, 32767, 7);
  }
}
BENCHMARK(BM_LinesFarOutside);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

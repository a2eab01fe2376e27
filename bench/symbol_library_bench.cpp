// Loading the bundled symbol library, and reading one full page of symbols
// (the ten shown plus ten code boxes), the reads a full redraw makes.

#include <benchmark/benchmark.h>

#include <memory>

#include "symbols/symbol_library.h"

namespace morvetha {
namespace {

void BM_LoadBundledLibrary(benchmark::State& state) {
  auto library = std::make_unique<SymbolLibrary>();
  for (auto _ : state) {
    LoadSymbolIndex(*library, MORVETHA_BUNDLED_LIBRARY "/");
    benchmark::DoNotOptimize(library->SymbolCount);
  }
}
BENCHMARK(BM_LoadBundledLibrary)->Unit(benchmark::kMicrosecond);

void BM_ReadTwentySymbols(benchmark::State& state) {
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, MORVETHA_BUNDLED_LIBRARY "/");
  PointBuffer points;
  std::int16_t first = 1;
  for (auto _ : state) {
    for (std::int16_t n = first; n < first + 20; ++n) {
      benchmark::DoNotOptimize(ReadSymbolPoints(*library, n, points));
    }
    benchmark::DoNotOptimize(points.X[1]);
    first = static_cast<std::int16_t>(first + 20 > library->SymbolCount - 20 ? 1 : first + 20);
  }
}
BENCHMARK(BM_ReadTwentySymbols)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

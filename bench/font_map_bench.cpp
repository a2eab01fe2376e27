// Recovering the map of a full font (every code, 33 to 247) from the
// bundled library, beside the baseline of loading that library alone: the
// recovery loads it, reads every symbol once into the hash of pair lists,
// and looks each code's pairs up.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fontfile/font_file.h"
#include "fontfile/font_image.h"
#include "fontfile/saved_font.h"
#include "symbols/symbol_matcher.h"

namespace morvetha {
namespace {

constexpr const char* kLibrary = MORVETHA_BUNDLED_LIBRARY "/";

// The bytes of a font of every code, its symbols spread over the library.
std::vector<std::uint8_t> FullFont() {
  const auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, kLibrary);
  Assignments assignments{};
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    assignments[static_cast<std::size_t>(code)] =
        static_cast<std::int16_t>(2 + (code * 37) % (library->SymbolCount - 2));
  }
  FontImage font;
  ReserveFontImage(font);
  PointBuffer points;
  const int codeCount = WritePointCountTable(assignments, *library, font);
  const int fillIndex = WritePointLists(assignments, *library, points, codeCount, font).value();
  std::vector<std::uint8_t> bytes = {0xFD, kFontImageSegment & 0xFF, kFontImageSegment >> 8, 0x00, 0x00};
  const int length = 2 * fillIndex + 4;
  bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(length >> 8));
  for (int slot = 0; slot <= fillIndex + 1; ++slot) {
    const auto word = static_cast<std::uint16_t>(font.words[static_cast<std::size_t>(slot)]);
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return bytes;
}

void BM_Baseline_LoadBundledLibrary(benchmark::State& state) {
  const auto library = std::make_unique<SymbolLibrary>();
  for (auto _ : state) {
    LoadSymbolIndex(*library, kLibrary);
    benchmark::DoNotOptimize(library->SymbolCount);
  }
}
BENCHMARK(BM_Baseline_LoadBundledLibrary)->Unit(benchmark::kMicrosecond);

// The font read back, the library loaded, every symbol hashed, every code
// looked up.
void BM_RecoverFullFontMap(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FullFont();
  const auto library = std::make_unique<SymbolLibrary>();
  PointBuffer points;
  int matched = 0;
  for (auto _ : state) {
    const SavedFontReading reading = SavedFontReading::Of(bytes);
    LoadSymbolIndex(*library, kLibrary);
    const SymbolMatcher matcher(*library, points);
    matched = 0;
    for (int index = 0; index < reading.font.codeCount; ++index) {
      matched += matcher.Find(reading.font.PairWords(index)).empty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(matched);
  }
  state.counters["codes_matched"] = matched;
}
BENCHMARK(BM_RecoverFullFontMap)->Unit(benchmark::kMicrosecond);

// The lookups alone, over a hash already built.
void BM_LookUpFullFont(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FullFont();
  const SavedFontReading reading = SavedFontReading::Of(bytes);
  const auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, kLibrary);
  PointBuffer points;
  const SymbolMatcher matcher(*library, points);
  for (auto _ : state) {
    for (int index = 0; index < reading.font.codeCount; ++index) {
      benchmark::DoNotOptimize(matcher.Find(reading.font.PairWords(index)).data());
    }
  }
}
BENCHMARK(BM_LookUpFullFont)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

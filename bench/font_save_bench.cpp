// The cost of an Alt-S save of the largest font file, 65,541 bytes: the
// prompt, both passes reading 16,366 pairs from the stroke file, and the
// write through a temporary file. The file write is also measured alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/program.h"
#include "editor/save_dialogue.h"
#include "fontfile/font_file.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using testing::Pairs;

// 32 codes of 500 pairs and one of 366: the data fill all 65,534 bytes.
std::vector<Pairs> LargestFontLibrary() {
  std::vector<Pairs> library(2);
  for (int j = 1; j <= 500; ++j) library[0].emplace_back(static_cast<std::int16_t>(j), -1);
  for (int j = 1; j <= 366; ++j) library[1].emplace_back(static_cast<std::int16_t>(j), -2);
  return library;
}

void BM_SaveLargestFont(benchmark::State& state) {
  testing::ScratchFolder folder;
  testing::WriteLibrary(folder.path(), LargestFontLibrary());
  MemoryHost host;
  auto program = std::make_unique<Program>(host);
  ReserveFontImage(program->font);
  if (!program->screen.SetScreenMode(9)) state.SkipWithError("no 640 x 350 mode");
  LoadSymbolIndex(program->symbols, folder.Directory());
  for (int code = 33; code <= 64; ++code) program->editor.AssignmentTable[code] = 1;
  program->editor.AssignmentTable[65] = 2;
  const std::string name = (folder.path() / "LARGEST.FNT").string();

  for (auto _ : state) {
    host.Type(name).Enter();
    SaveFontFile(*program);
  }
  state.SetBytesProcessed(state.iterations() * 65541);
}
BENCHMARK(BM_SaveLargestFont)->Unit(benchmark::kMicrosecond);

void BM_WriteLargestFile(benchmark::State& state) {
  testing::ScratchFolder folder;
  const std::vector<std::uint8_t> header(7, 0xFD);
  const std::vector<std::uint8_t> data(65534, 0x5A);
  const std::string name = (folder.path() / "LARGEST.FNT").string();

  for (auto _ : state) WriteFileWhole(name, header, data);
  state.SetBytesProcessed(state.iterations() * 65541);
}
BENCHMARK(BM_WriteLargestFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

// The cost of an Alt-S save of the largest font file, 65,541 bytes: the
// prompt, both passes reading 16,366 pairs from the stroke file, and the
// write through a temporary file. The file write is also measured alone,
// beside its floor: the same bytes written to a temporary file, flushed and
// renamed over the target, without the save's cleaning and flush of the
// folder.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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

void BM_WriteLargestFileFloor(benchmark::State& state) {
  testing::ScratchFolder folder;
  std::vector<std::uint8_t> bytes(65541, 0x5A);
  const std::string name = (folder.path() / "LARGEST.FNT").string();
  const std::string temporary = (folder.path() / "LARGEST.TMP").string();

  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool done = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                      ::fsync(fd) == 0 && ::close(fd) == 0 && std::rename(temporary.c_str(), name.c_str()) == 0;
    if (!done) state.SkipWithError("the floor could not write its file");
  }
  state.SetBytesProcessed(state.iterations() * 65541);
}
BENCHMARK(BM_WriteLargestFileFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

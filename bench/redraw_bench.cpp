// The cost of the two redraws a key can cause on the 640 x 350 screen: a
// full RedrawScreen (ten code slots and ten symbols of the library, each
// read afresh from the stroke file) and one DrawCodeSlot after an
// assignment. Run on the bundled library when the build made it, else on a
// generated one of the same kind of size.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/code_panel.h"
#include "display/screen_setup.h"
#include "display/redraw_screen.h"
#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using testing::Pairs;

// Symbols 21 to 30 on the page and 31 to 40 in the code slots: twenty
// different symbols per redraw.
constexpr std::int16_t kSymbolPage = 3;
constexpr std::int16_t kFirstAssigned = 31;
constexpr std::int16_t kSlotSymbol = 35;

// Forty symbols of 120 pairs: closed curves of six strokes each, a little
// more than a typical Hershey letter.
std::vector<Pairs> GeneratedLibrary() {
  std::vector<Pairs> library(40);
  for (std::size_t s = 0; s < library.size(); ++s) {
    for (int stroke = 0; stroke < 6; ++stroke) {
      if (stroke > 0) library[s].emplace_back(-64, 0);
      for (int k = 0; k < 19; ++k) {
        const double angle = k * 2 * 3.14159265358979 / 18;
        const double radius = 4.0 + 2.0 * stroke + static_cast<double>(s % 5);
        library[s].emplace_back(static_cast<std::int16_t>(std::nearbyint(radius * std::cos(angle))),
                                static_cast<std::int16_t>(std::nearbyint(radius * std::sin(angle))));
      }
    }
    library[s].resize(120);
  }
  return library;
}

class RedrawSetup {
 public:
  RedrawSetup() : program_(std::make_unique<Program>(host_)) {
    SetUpScreen(program_->screen, program_->display);
    const std::filesystem::path bundled = MORVETHA_BUNDLED_LIBRARY;
    if (std::filesystem::exists(bundled / "HERSHEY.001") && std::filesystem::exists(bundled / "HERSHEY.002")) {
      LoadSymbolIndex(program_->symbols, bundled.string() + "/");
      source_ = "bundled library";
    } else {
      generated_.emplace();
      testing::WriteLibrary(generated_->path(), GeneratedLibrary());
      LoadSymbolIndex(program_->symbols, generated_->Directory());
      source_ = "generated library";
    }
    for (int slot = 1; slot <= 10; ++slot) {
      program_->editor.AssignmentTable[32 + slot] = static_cast<std::int16_t>(kFirstAssigned + slot - 1);
    }
    RedrawScreen(program_->drawing, 1, kSymbolPage, program_->editor.AssignmentTable);
  }

  Program& program() { return *program_; }

  // Which library, and how many pairs one redraw reads.
  std::string Label() const {
    int pairs = 0;
    for (int n = 21; n <= 40; ++n) pairs += program_->symbols.SymbolIndex[n].pointCount;
    return source_ + ", " + std::to_string(pairs) + " pairs per redraw";
  }

 private:
  MemoryHost host_;
  std::optional<testing::ScratchFolder> generated_;
  std::unique_ptr<Program> program_;
  std::string source_;
};

void BM_RedrawScreen(benchmark::State& state) {
  RedrawSetup setup;
  Program& program = setup.program();
  for (auto _ : state) {
    RedrawScreen(program.drawing, 1, kSymbolPage, program.editor.AssignmentTable);
    benchmark::DoNotOptimize(program.screen.Pixel(360, 139));
  }
  state.SetLabel(setup.Label());
}
BENCHMARK(BM_RedrawScreen)->Unit(benchmark::kMicrosecond);

void BM_DrawCodeSlot(benchmark::State& state) {
  RedrawSetup setup;
  Program& program = setup.program();
  for (auto _ : state) {
    DrawCodeSlot(program.drawing, 32, 3, kSlotSymbol);
    benchmark::DoNotOptimize(program.screen.Pixel(80, 147));
  }
  state.SetLabel(std::to_string(program.symbols.SymbolIndex[kSlotSymbol].pointCount) + " pairs");
}
BENCHMARK(BM_DrawCodeSlot)->Unit(benchmark::kMicrosecond);

// What the window is handed afterwards: the redraw and the changed part of
// the frame copied to the host.
void BM_RedrawScreenAndPresent(benchmark::State& state) {
  RedrawSetup setup;
  Program& program = setup.program();
  for (auto _ : state) {
    RedrawScreen(program.drawing, 1, kSymbolPage, program.editor.AssignmentTable);
    program.screen.Present();
  }
  state.SetLabel(setup.Label());
}
BENCHMARK(BM_RedrawScreenAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvetha

BENCHMARK_MAIN();

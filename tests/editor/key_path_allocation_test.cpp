// Counts every allocation through operator new in this test program, to
// show that keys handled by the main loop allocate nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "editor/program.h"
#include "program_support.h"

namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace morvetha {
namespace {

using testing::EditorRun;

// Allocations of a run that types the directory, then `keys`, then quits.
std::size_t AllocationsOfRun(void (*keys)(MemoryHost&)) {
  EditorRun run;
  run.TypeDirectory();
  keys(run.host);
  run.host.CtrlC().Type("x");
  const std::size_t before = allocations;
  EXPECT_EQ(RunProgram(*run.program), 0);
  return allocations - before;
}

TEST(KeyPath, HandlingKeysAllocatesNothing) {
  const auto noKeys = [](MemoryHost&) {};
  const auto manyKeys = [](MemoryHost& host) {
    for (std::uint8_t scan : {MemoryHost::kRight, MemoryHost::kRight, MemoryHost::kDown, MemoryHost::kLeft,
                              MemoryHost::kUp, MemoryHost::kEnd, MemoryHost::kHome, MemoryHost::kHome,
                              MemoryHost::kPgDn, MemoryHost::kPgUp, MemoryHost::kPgUp}) {
      host.Press(scan);
    }
    for (std::uint8_t scan = MemoryHost::kF1; scan <= MemoryHost::kF10; ++scan) host.Press(scan);
    host.Idle(1'000).Type("A;PaGO").Press(MemoryHost::kF1 + 4).Idle(300);
  };
  AllocationsOfRun(noKeys);  // first-use allocations of the libraries
  const std::size_t baseline = AllocationsOfRun(noKeys);
  EXPECT_EQ(AllocationsOfRun(manyKeys), baseline);
}

}  // namespace
}  // namespace morvetha

#pragma once
// Whole runs of the editor on the in-memory host, with a small symbol
// library in a scratch folder.

#include <memory>
#include <string>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"
#include "support/screen_text.h"

namespace morvetha::testing {

// 25 symbols, each a short stroke, so the library has three symbol pages.
inline void WriteSmallLibrary(const ScratchFolder& folder) {
  std::vector<Pairs> symbols;
  for (std::int16_t n = 1; n <= 25; ++n) symbols.push_back({{-4, -4}, {4, static_cast<std::int16_t>(n % 8)}});
  WriteLibrary(folder.path(), symbols);
}

struct EditorRun {
  EditorRun() { WriteSmallLibrary(folder); }

  // Types the library's folder at the intro's prompt.
  MemoryHost& TypeDirectory() { return host.Type(folder.Directory()).Enter(); }

  ScratchFolder folder;
  MemoryHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>(host);
  Screen& screen() { return program->screen; }
};

}  // namespace morvetha::testing

#pragma once
// The whole editor on the in-memory host over library files that the test
// writes byte for byte, with a folder for its saves.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"
#include "support/screen_text.h"

namespace morvetha::testing {

class HostileRun {
 public:
  HostileRun(const std::string& index, const std::string& strokes) {
    WriteBytes(library_.path() / "HERSHEY.001", index);
    WriteBytes(library_.path() / "HERSHEY.002", strokes);
    host.Type(library_.Directory()).Enter();
  }

  // Alt-S with a name in the save folder.
  MemoryHost& Save(const std::string& name) {
    return host.Press(MemoryHost::kAltS).Type(saves_.Directory() + name).Enter();
  }
  std::string Saved(const std::string& name) const { return ReadBytes(saves_.path() / name); }

  // Runs the program until the keys are used up; the program's state and
  // screen stay for the test to read.
  void Run() { EXPECT_THROW(RunProgram(*program), ScriptExhausted); }

  // The cells of a row from `first` to `last`, as they stand.
  std::string Cells(int row, int first, int last) const { return CellText(program->screen, row, first, last); }
  // The text of a row, trailing blanks dropped.
  std::string Row(int row) const { return RowText(program->screen, row); }

  // Whether the fatal error report with `message` stands on some row.
  bool ShowsFatalReport(const std::string& message) const {
    const std::string line = message + " in line 0 of module MORVETHA at address ";
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (Row(row).rfind(line, 0) == 0) return true;
    }
    return false;
  }

  MemoryHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>(host);

 private:
  ScratchFolder library_;
  ScratchFolder saves_;
};

// Pairs as stroke file bytes, little-endian.
inline std::string StrokeBytes(const Pairs& pairs) {
  std::string bytes;
  for (auto [x, y] : pairs) {
    for (std::int16_t v : {x, y}) {
      const auto u = static_cast<std::uint16_t>(v);
      bytes += static_cast<char>(u & 0xFF);
      bytes += static_cast<char>(u >> 8);
    }
  }
  return bytes;
}

}  // namespace morvetha::testing

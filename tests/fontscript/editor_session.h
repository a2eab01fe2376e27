#pragma once
// The editor driven as a user would: the library's folder typed at the
// prompt, each assignment made by paging to its code and its symbol and
// pressing the symbol's function key, then Alt-S with a file name.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"

namespace morvetha::testing {

// One function-key press: code gets symbol.
using Assignment = std::pair<int, int>;

// Where the editor stands, stepped key by key as the editor steps it.
class EditorWalk {
 public:
  EditorWalk(MemoryHost& host, int symbolCount) : host_(host), symbolPages_(symbolCount / 10 + 1) {}

  void Assign(int code, int symbol) {
    const int codePage = (code - 33) / 10 + 1;
    const int symbolPage = (symbol - 1) / 10 + 1;
    ASSERT_LE(symbolPage, symbolPages_) << "symbol " << symbol << " is on no symbol page";
    Page(codePage_, codePage, kCodePages, MemoryHost::kEnd, MemoryHost::kHome);
    Page(symbolPage_, symbolPage, symbolPages_, MemoryHost::kPgDn, MemoryHost::kPgUp);
    const int slot = (code - 33) % 10 + 1;
    while (slot_ != slot) Key(slot_ < slot ? MemoryHost::kRight : MemoryHost::kLeft);
    Key(static_cast<std::uint8_t>(MemoryHost::kF1 + (symbol - 1) % 10));
  }

 private:
  static constexpr int kCodePages = 22;
  static constexpr int kLastCode = 247;

  // Steps a page number toward `to` the shorter way round.
  void Page(int& page, int to, int pages, std::uint8_t next, std::uint8_t previous) {
    const int forward = (to - page + pages) % pages;
    const bool ahead = forward <= pages - forward;
    while (page != to) Key(ahead ? next : previous);
  }

  void Key(std::uint8_t scan) {
    host_.Press(scan);
    switch (scan) {
      case MemoryHost::kEnd: codePage_ = Wrap(codePage_ + 1, kCodePages); break;
      case MemoryHost::kHome: codePage_ = Wrap(codePage_ - 1, kCodePages); break;
      case MemoryHost::kPgDn: symbolPage_ = Wrap(symbolPage_ + 1, symbolPages_); break;
      case MemoryHost::kPgUp: symbolPage_ = Wrap(symbolPage_ - 1, symbolPages_); break;
      case MemoryHost::kLeft: slot_ = Wrap(slot_ - 1, 10); break;
      default: slot_ = Wrap(slot_ + 1, 10); break;  // Right, and a function key
    }
    // The last code page has fewer slots: the editor pulls the cursor back.
    slot_ = std::min(slot_, kLastCode - (codePage_ * 10 + 22));
  }

  static int Wrap(int value, int count) { return value > count ? 1 : value < 1 ? count : value; }

  MemoryHost& host_;
  int symbolPages_;
  int codePage_ = 1;
  int symbolPage_ = 1;
  int slot_ = 1;
};

// Runs the editor on `libraryDirectory` (as typed at the prompt), makes
// the assignments in order, saves under `fontFile` and closes the window.
// Returns the editor's assignments at the end.
inline std::array<std::int16_t, 256> SaveInEditor(const std::string& libraryDirectory, int symbolCount,
                                                  const std::vector<Assignment>& assignments,
                                                  const std::string& fontFile) {
  MemoryHost host;
  host.closeWhenDone = true;
  host.Type(libraryDirectory).Enter();
  EditorWalk walk(host, symbolCount);
  for (auto [code, symbol] : assignments) walk.Assign(code, symbol);
  host.Press(MemoryHost::kAltS).Type(fontFile).Enter();

  const auto program = std::make_unique<Program>(host);
  // Assignments past a gap are not saved: the closed window keeps them here.
  const ScratchFolder unsaved;
  program->workFolder = unsaved.Directory();
  EXPECT_EQ(RunProgram(*program), 0);
  EXPECT_EQ(host.beeps, 0) << "the save failed";
  EXPECT_TRUE(host.ScriptDone());
  return program->editor.AssignmentTable;
}

}  // namespace morvetha::testing

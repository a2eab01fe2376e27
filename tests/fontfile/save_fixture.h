#pragma once
// A program with a fixture library loaded, ready for Alt-S saves, and the
// font file bytes a save is expected to give.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/program.h"
#include "editor/save_dialogue.h"
#include "fontfile/font_file.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"
#include "support/font_file_bytes.h"
#include "support/screen_text.h"

namespace morvetha::testing {

using Words = std::vector<std::int16_t>;

// The words joined in order.
inline Words Join(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Words Repeat(const Words& part, int times) {
  Words all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The symbol's pairs as image words, x before y.
inline Words PairWords(const Pairs& pairs) {
  Words words;
  for (auto [x, y] : pairs) {
    words.push_back(x);
    words.push_back(y);
  }
  return words;
}


// `n` symbols of `points` pairs each, symbol k's pair j being (k, j).
inline std::vector<Pairs> NumberedSymbols(int n, int points) {
  std::vector<Pairs> symbols(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    for (int j = 1; j <= points; ++j) {
      symbols[static_cast<std::size_t>(k - 1)].emplace_back(static_cast<std::int16_t>(k),
                                                            static_cast<std::int16_t>(j));
    }
  }
  return symbols;
}

// The program state after start-up with `library` loaded from a scratch
// folder, in the 640 x 350 mode.
class SaveSetup {
 public:
  explicit SaveSetup(const std::vector<Pairs>& library) : program_(std::make_unique<Program>(host)) {
    ReserveFontImage(program_->font);
    EXPECT_TRUE(program_->screen.SetScreenMode(9));
    WriteLibrary(library_.path(), library);
    LoadSymbolIndex(program_->symbols, library_.Directory());
  }

  Program& program() { return *program_; }
  EditorState& editor() { return program_->editor; }

  // Assigns symbols[i] to code 33 + i and clears every other code.
  void Assign(const Words& symbols) {
    editor().AssignmentTable.fill(0);
    for (std::size_t i = 0; i < symbols.size(); ++i) editor().AssignmentTable[33 + i] = symbols[i];
  }

  // Alt-S with `name` typed at the prompt; `keys` follow the name.
  void Save(const std::string& name, const std::string& keys = "") {
    host.Type(name).Enter().Type(keys);
    SaveFontFile(*program_);
  }

  MemoryHost host;

 private:
  ScratchFolder library_;
  std::unique_ptr<Program> program_;
};

}  // namespace morvetha::testing

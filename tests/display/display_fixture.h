#pragma once
// What the display draws with, on an in-memory host with a graphics mode
// set and a small fixture library loaded, and ways to read back what the
// screen shows.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/display_context.h"
#include "display/screen_setup.h"
#include "host/memory/memory_host.h"
#include "symbols/assignments.h"
#include "support/screen_text.h"
#include "support/fixture_library.h"
#include "symbols/symbol_library.h"

namespace morvetha::testing {

enum class Mode { k640x200, k640x350 };

inline const char* ModeName(Mode mode) { return mode == Mode::k640x350 ? "640x350" : "640x200"; }

using Pixel = std::pair<int, int>;  // screen column, row

class DisplayFixture {
 public:
  explicit DisplayFixture(Mode mode, const std::vector<Pairs>& symbols = {}) {
    host_.offersMode9 = mode == Mode::k640x350;
    SetUpScreen(screen_, display_);
    Load(symbols);
  }

  // Replaces the library; the screen is left as it is.
  void Load(const std::vector<Pairs>& symbols) {
    library_->strokeFile.Close();
    WriteLibrary(folder_.path(), symbols);
    LoadSymbolIndex(*library_, folder_.Directory());
  }

  DisplayContext& drawing() { return drawing_; }
  Screen& screen() { return screen_; }
  MemoryHost& host() { return host_; }
  Assignments& assignments() { return assignments_; }

  // What the strokes look like in the mode in force: colour 7 keeps only
  // its low bit in the two-colour mode.
  int StrokeColour() const { return screen_.Mode() == 9 ? 7 : 1; }

  // Every pixel of the frame from pixel row `top` down that is not the
  // background colour.
  std::set<Pixel> LitPixels(int top = 0) const {
    std::set<Pixel> lit;
    const Screen& screen = screen_;
    for (int y = top; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        if (screen.Pixel(x, y) != 0) lit.insert({x, y});
      }
    }
    return lit;
  }

  // The text cells of `row` from `column` on, `length` of them.
  std::string RowText(int row, int column, int length) const {
    return testing::CellText(screen_, row, column, column + length - 1);
  }

 private:
  ScratchFolder folder_;
  MemoryHost host_;
  // The frame and the library's tables are too large for the stack.
  std::unique_ptr<Screen> frame_ = std::make_unique<Screen>(host_);
  Screen& screen_ = *frame_;
  DisplayState display_;
  std::unique_ptr<SymbolLibrary> library_ = std::make_unique<SymbolLibrary>();
  PointBuffer points_;
  Assignments assignments_{};
  DisplayContext drawing_{screen_, display_, *library_, points_};
};

// Pixels of an upright or level run from (x1, y1) to (x2, y2), ends
// included.
inline std::set<Pixel> Span(int x1, int y1, int x2, int y2) {
  std::set<Pixel> pixels;
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) pixels.insert({x, y});
  }
  return pixels;
}

inline std::set<Pixel> Union(std::initializer_list<std::set<Pixel>> parts) {
  std::set<Pixel> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

}  // namespace morvetha::testing

#pragma once
// What the display draws with: the screen, the scale measured at start, and
// the symbol library with the point buffer its reader fills. The program
// owns all four; a test builds just these.

#include "display/display_state.h"
#include "platform/screen.h"
#include "symbols/symbol_library.h"

namespace morvetha {

struct DisplayContext {
  Screen& screen;
  const DisplayState& display;
  SymbolLibrary& symbols;
  PointBuffer& points;
};

}  // namespace morvetha

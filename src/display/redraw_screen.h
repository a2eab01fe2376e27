#pragma once

#include <cstdint>

#include "display/display_context.h"
#include "symbols/assignments.h"

namespace morvetha {

// The full redraw: clears the drawing area and draws the code panel of
// `codePage` with `assignments` and the symbol page `symbolPage`. Called
// at start, after a change of symbol page and after a save; leaves the
// drawing area's viewport and window in force.
void RedrawScreen(DisplayContext& context, std::int16_t codePage, std::int16_t symbolPage,
                  const Assignments& assignments);

}  // namespace morvetha

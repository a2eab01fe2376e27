#pragma once

#include <cstdint>

#include "display/display_context.h"

namespace morvetha {

// Draws symbol n's strokes in colour 7 with its origin at window point
// (originX, originY) of the window in force, after showing the offset the
// stroke reader read it from; draws and shows nothing for a symbol the
// reader refuses.
void DrawSymbol(DisplayContext& context, std::int16_t n, std::int16_t originX, std::int16_t originY);

}  // namespace morvetha

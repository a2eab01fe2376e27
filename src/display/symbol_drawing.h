#pragma once

#include <cstdint>

#include "editor/program.h"

namespace morvetha {

// Draws symbol n's strokes in colour 7 with its origin at window point
// (originX, originY) of the window in force; draws nothing for a symbol
// the stroke reader refuses.
void DrawSymbol(Program& program, std::int16_t n, std::int16_t originX, std::int16_t originY);

}  // namespace morvetha

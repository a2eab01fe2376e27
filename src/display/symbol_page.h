#pragma once
// The symbol page: ten symbols of the library, each drawn at its position
// with its key label ("F1" to "F10") and its number.

#include <cstdint>

#include "display/display_context.h"

namespace morvetha {

// Draws the ten symbols of `symbolPage` into the drawing area, which must
// be in force and cleared.
void DrawSymbolPage(DisplayContext& context, std::int16_t symbolPage);

}  // namespace morvetha

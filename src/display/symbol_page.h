#pragma once

#include <cstdint>

#include "editor/program.h"

namespace morvetha {

// Clears the drawing area and draws the code panel and the ten symbols of
// symbolPage with their key labels and numbers.
void RedrawScreen(Program& program, std::int16_t codePage, std::int16_t symbolPage);

}  // namespace morvetha

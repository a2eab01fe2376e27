#pragma once

#include <cstdint>

#include "editor/program.h"

namespace morvetha {

// Draws the ten code slots of `codePage` (1 to 22) with the symbols that
// AssignmentTable gives their codes; the drawing area is in force after.
void DrawCodePage(Program& program, std::int16_t codePage);

}  // namespace morvetha

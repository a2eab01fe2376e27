#pragma once
// The code panel: ten code slots, each with its label, symbol number and a
// framed box holding the assigned symbol at half size.

#include <cstdint>

#include "editor/program.h"

namespace morvetha {

void DrawCodeSlot(Program& program, std::int16_t codeBase, std::int16_t slot,
                  std::int16_t symbolNumber);
void RedrawCodePanel(Program& program);

}  // namespace morvetha

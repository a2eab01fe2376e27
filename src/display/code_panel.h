#pragma once
// The code panel: ten code slots, each with its label, symbol number and a
// framed box holding the assigned symbol at half size. Each slot draws in a
// viewport of its own and puts the drawing area back in force after.

#include <cstdint>

#include "display/display_context.h"
#include "symbols/assignments.h"

namespace morvetha {

// Slot `slot` (1 to 10) showing code codeBase + slot with `symbolNumber`.
void DrawCodeSlot(DisplayContext& context, std::int16_t codeBase, std::int16_t slot,
                  std::int16_t symbolNumber);

// The ten code slots of `codePage` (1 to 22) with the symbols that
// `assignments` gives their codes.
void RedrawCodePanel(DisplayContext& context, std::int16_t codePage, const Assignments& assignments);

}  // namespace morvetha

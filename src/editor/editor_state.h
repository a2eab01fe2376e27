#pragma once

#include <array>
#include <cstdint>

#include "platform/keyboard.h"
#include "symbols/assignments.h"

namespace morvetha {

// Which codes and symbols are on screen, where the cursor is, and the
// symbol assigned to each character code.
struct EditorState {
  std::int16_t CodePage = 1;
  std::int16_t SymbolPage = 1;
  std::int16_t CursorSlot = 1;
  std::int16_t CodeBase = 32;
  std::int16_t SymbolOffset = 0;
  std::int16_t CurrentCode = 33;
  std::int16_t CursorRow = 7;
  std::int16_t CursorColumn = 5;
  std::int16_t KeyCode = 0;
  KeyText keyText;
  Assignments AssignmentTable{};
};

}  // namespace morvetha

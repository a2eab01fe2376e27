#pragma once
// Where the editor's pages stand on the screen: which codes and symbols a
// page shows, and the text cells of a code slot.

#include <cstdint>

namespace morvetha {

inline constexpr std::int16_t kCodePages = 22;
// Code slots of a code page, and positions of a symbol page.
inline constexpr std::int16_t kSlotsPerPage = 10;

// The code before the first slot of code page `codePage` (1 to 22): slot s
// shows code CodeBaseOf(page) + s, so page 1 shows 33 to 42.
constexpr std::int16_t CodeBaseOf(std::int16_t codePage) {
  return static_cast<std::int16_t>(codePage * kSlotsPerPage + 22);
}

// The number before the first symbol of symbol page `symbolPage` (from 1).
constexpr std::int16_t SymbolOffsetOf(std::int16_t symbolPage) {
  return static_cast<std::int16_t>((symbolPage - 1) * kSlotsPerPage);
}

struct TextCell {
  int row;
  int column;
};

// A code slot's label: odd slots in column 1, even ones in column 18, two
// slots to a band of four rows from row 5. The number line is the row
// below, and the cursor marker stands two rows below the label, in
// column 5 or 21, left of the slot's box.
constexpr TextCell SlotLabelCell(int slot) {
  return {((slot - 1) / 2) * 4 + 5, slot % 2 != 0 ? 1 : 18};
}
constexpr TextCell SlotCursorCell(int slot) {
  return {SlotLabelCell(slot).row + 2, slot % 2 != 0 ? 5 : 21};
}

}  // namespace morvetha

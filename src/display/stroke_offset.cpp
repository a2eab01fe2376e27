/*
 * Writes a number at a fixed text cell, moving the screen's text cursor to do so.
 */
#include "display/stroke_offset.h"

namespace morvetha {

namespace {

constexpr int kOffsetRow = 1;
constexpr int kOffsetColumn = 70;

}  // namespace

void ShowStrokeOffset(Screen& screen, std::int32_t strokeOffset) {
  screen.SetTextCursor(kOffsetRow, kOffsetColumn);
  screen.WriteNumber(strokeOffset);
}

}  // namespace morvetha

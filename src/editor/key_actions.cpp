/*
 * Turns a key code into changes of the EditorState and names the drawing that must follow, without
 * touching the screen. BeginPass derives the code base, symbol offset, current code and cursor
 * cell from the pages and the slot. ActOnKey relies on those derived values and then steps the
 * slot or a page, so a BeginPass belongs before each key.
 */
#include "editor/key_actions.h"

namespace morvetha {
namespace {

// A value stepped one move out of 1..count: past count it becomes 1, below 1 it
// becomes count.
std::int16_t Wrap(int value, int count) {
  if (value > count) return 1;
  if (value < 1) return static_cast<std::int16_t>(count);
  return static_cast<std::int16_t>(value);
}

}  // namespace

// The division drops the remainder and the added page holds it: 1826 symbols give 182 full pages
// and one more for the last 6, 183 in all.
std::int16_t SymbolPageCount(std::int16_t symbolCount) {
  return static_cast<std::int16_t>(symbolCount / 10 + 1);
}

void BeginPass(EditorState& editor) {
  editor.CodeBase = CodeBaseOf(editor.CodePage);
  editor.SymbolOffset = SymbolOffsetOf(editor.SymbolPage);
  editor.CurrentCode = static_cast<std::int16_t>(editor.CodeBase + editor.CursorSlot);
  // On code page 22 CodeBase is 242, so slot 8 would mean code 250; it becomes slot 5, code 247,
  // before the cursor cell is worked out.
  if (editor.CurrentCode > kLastCode) {
    editor.CursorSlot = static_cast<std::int16_t>(kLastCode - editor.CodeBase);
    editor.CurrentCode = kLastCode;
  }
  const TextCell cursor = SlotCursorCell(editor.CursorSlot);
  editor.CursorRow = static_cast<std::int16_t>(cursor.row);
  editor.CursorColumn = static_cast<std::int16_t>(cursor.column);
}

KeyOutcome ActOnKey(EditorState& editor, std::int16_t symbolCount) {
  const std::int16_t code = editor.KeyCode;
  if (code >= kKeyF1 && code <= kKeyF10) {
    const auto symbol = static_cast<std::int16_t>(editor.SymbolOffset + (code - (kKeyF1 - 1)));
    editor.AssignmentTable[static_cast<std::size_t>(editor.CurrentCode)] = symbol;
    // Taken before the cursor moves on, since the caller must draw the slot just assigned. With
    // SymbolOffset 20, F3 stores symbol 23.
    const KeyOutcome outcome{Redraw::CodeSlot, editor.CursorSlot, symbol};
    editor.CursorSlot = Wrap(editor.CursorSlot + 1, kSlotsPerPage);
    return outcome;
  }
  switch (code) {
    case kKeyDown:
      editor.CursorSlot = Wrap(editor.CursorSlot + 2, kSlotsPerPage);
      return {};
    case kKeyRight:
      editor.CursorSlot = Wrap(editor.CursorSlot + 1, kSlotsPerPage);
      return {};
    case kKeyLeft:
      editor.CursorSlot = Wrap(editor.CursorSlot - 1, kSlotsPerPage);
      return {};
    case kKeyUp:
      editor.CursorSlot = Wrap(editor.CursorSlot - 2, kSlotsPerPage);
      return {};
    case kKeyEnd:
    case kKeyHome:
      editor.CodePage = Wrap(editor.CodePage + (code == kKeyEnd ? 1 : -1), kCodePages);
      editor.CodeBase = CodeBaseOf(editor.CodePage);
      return {Redraw::CodePanel};
    case kKeyPgUp:
    case kKeyPgDn:
      // SymbolOffset keeps the old page's value until the next BeginPass.
      editor.SymbolPage = Wrap(editor.SymbolPage + (code == kKeyPgDn ? 1 : -1),
                               SymbolPageCount(symbolCount));
      return {Redraw::Screen};
    case kKeyAltS:
      return {Redraw::SaveAndScreen};
    default:
      return {};
  }
}

}  // namespace morvetha

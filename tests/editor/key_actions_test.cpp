/*
 * Drives the editor's key handling on a bare EditorState, without a screen or a host. BeginPass
 * places the cursor and derives the values that follow from page and slot; ActOnKey then changes
 * the state for KeyCode and returns what has to be redrawn. Codes come ten to a page, so the code
 * at the cursor is CodePage * 10 + 22 + CursorSlot: page 1, slot 1 is 33. Symbols are also paged
 * by ten, and function key n stores (SymbolPage - 1) * 10 + n.
 */
#include "editor/key_actions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace morvetha {
namespace {

struct Position {
  std::int16_t codePage;
  std::int16_t cursorSlot;
  std::int16_t symbolPage;
};

// Runs the passes of the main loop for `keys` from `start`, as the loop
// does: each key is acted on after the pass has placed the cursor.
EditorState Play(Position start, std::int16_t symbolCount, const std::vector<std::int16_t>& keys) {
  EditorState editor;
  editor.CodePage = start.codePage;
  editor.CursorSlot = start.cursorSlot;
  editor.SymbolPage = start.symbolPage;
  // The first key needs a placed cursor too, so one pass start runs ahead of the loop.
  BeginPass(editor);
  for (std::int16_t key : keys) {
    editor.KeyCode = key;
    ActOnKey(editor, symbolCount);
    // Runs after the last key as well, so the returned state is the one the next key would meet,
    // with the slot wrapped or clamped and CurrentCode up to date.
    BeginPass(editor);
  }
  return editor;
}

struct MoveCase {
  std::string name;
  Position start;
  std::int16_t symbolCount;
  std::vector<std::int16_t> keys;
  Position expected;
  std::int16_t currentCode;
};

TEST(EditorMoves, WrapsAndClampsAsTheLoopPlacesTheCursor) {
  // Parentheses matter here: braces would make a vector of two elements. From slot 1, nine Rights
  // reach slot 10, the tenth wraps to slot 1 and the eleventh ends on slot 2, code 34.
  const std::vector<std::int16_t> elevenRights(11, kKeyRight);
  // Slots lie two to a row, so Up and Down move by 2, but wrapping does not keep the column: Up
  // from slot 1 or 2 gives slot 10, Down from 9 or 10 gives slot 1. Page 22 ends at slot 5, code
  // 247, and larger slots are clamped to it. The last symbol page is count / 10 + 1 in whole
  // numbers: 1826 symbols give 183, while 30 give 4, a page beyond the last symbol. Uppercase
  // letters share key codes with the arrow and paging keys.
  const std::vector<MoveCase> cases = {
      {"eleven Rights from slot 1", {1, 1, 1}, 30, elevenRights, {1, 2, 1}, 34},
      {"Up from slot 1", {1, 1, 1}, 30, {kKeyUp}, {1, 10, 1}, 42},
      {"Up from slot 2", {1, 2, 1}, 30, {kKeyUp}, {1, 10, 1}, 42},
      {"Up from slot 5", {1, 5, 1}, 30, {kKeyUp}, {1, 3, 1}, 35},
      {"Down from slot 9", {1, 9, 1}, 30, {kKeyDown}, {1, 1, 1}, 33},
      {"Down from slot 10", {1, 10, 1}, 30, {kKeyDown}, {1, 1, 1}, 33},
      {"Down from slot 3", {1, 3, 1}, 30, {kKeyDown}, {1, 5, 1}, 37},
      {"Left from slot 1", {1, 1, 1}, 30, {kKeyLeft}, {1, 10, 1}, 42},
      {"Left from slot 7", {1, 7, 1}, 30, {kKeyLeft}, {1, 6, 1}, 38},
      {"Right from slot 10", {4, 10, 1}, 30, {kKeyRight}, {4, 1, 1}, 63},
      {"End on page 22", {22, 3, 1}, 30, {kKeyEnd}, {1, 3, 1}, 35},
      {"Home on page 1", {1, 3, 1}, 30, {kKeyHome}, {22, 3, 1}, 245},
      {"Home on page 1 from slot 8 clamps", {1, 8, 1}, 30, {kKeyHome}, {22, 5, 1}, 247},
      {"End onto page 22 from slot 10 clamps", {21, 10, 1}, 30, {kKeyEnd}, {22, 5, 1}, 247},
      {"End from page 7", {7, 6, 1}, 30, {kKeyEnd}, {8, 6, 1}, 108},
      {"page 22: Right from slot 5 stays", {22, 5, 1}, 30, {kKeyRight}, {22, 5, 1}, 247},
      {"page 22: Down from slot 4", {22, 4, 1}, 30, {kKeyDown}, {22, 5, 1}, 247},
      {"page 22: Down from slot 5", {22, 5, 1}, 30, {kKeyDown}, {22, 5, 1}, 247},
      {"page 22: F1 at slot 5 stays", {22, 5, 1}, 30, {kKeyF1}, {22, 5, 1}, 247},
      {"F1 at slot 10 goes to slot 1", {3, 10, 1}, 30, {kKeyF1}, {3, 1, 1}, 53},
      {"PgUp on page 1 of 1826", {1, 1, 1}, 1826, {kKeyPgUp}, {1, 1, 183}, 33},
      {"PgDn on page 183 of 1826", {1, 1, 183}, 1826, {kKeyPgDn}, {1, 1, 1}, 33},
      {"PgDn on page 2 of 1826", {1, 1, 2}, 1826, {kKeyPgDn}, {1, 1, 3}, 33},
      {"PgDn with 30 symbols reaches page 4", {1, 1, 3}, 30, {kKeyPgDn}, {1, 1, 4}, 33},
      {"PgDn with no symbols", {1, 1, 1}, 0, {kKeyPgDn}, {1, 1, 1}, 33},
      {"PgUp with no symbols", {1, 1, 1}, 0, {kKeyPgUp}, {1, 1, 1}, 33},
      {"Home and End keep the slot", {5, 7, 2}, 30, {kKeyHome, kKeyHome, kKeyEnd}, {4, 7, 2}, 69},
      {"typed P moves down, typed M right", {1, 1, 1}, 30, {'P', 'M'}, {1, 4, 1}, 36},
      {"typed G and O page the codes", {1, 1, 1}, 30, {'G', 'O', 'O'}, {2, 1, 1}, 43},
      {"typed Q and I page the symbols", {1, 1, 1}, 30, {'Q', 'Q', 'I'}, {1, 1, 2}, 33},
      {"a, Enter, Esc, Backspace, Tab do nothing", {2, 4, 2}, 30, {'a', 13, 27, 8, 9}, {2, 4, 2}, 46},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorState editor = Play(c.start, c.symbolCount, c.keys);
    EXPECT_EQ(editor.CodePage, c.expected.codePage);
    EXPECT_EQ(editor.CursorSlot, c.expected.cursorSlot);
    EXPECT_EQ(editor.SymbolPage, c.expected.symbolPage);
    EXPECT_EQ(editor.CurrentCode, c.currentCode);
    EXPECT_EQ(editor.CodeBase, editor.CodePage * 10 + 22);
    EXPECT_EQ(editor.SymbolOffset, (editor.SymbolPage - 1) * 10);
  }
}

TEST(EditorMoves, CursorCellOfEachSlot) {
  // Odd slots stand in the left column and even ones in the right; each pair lies four rows below
  // the one before.
  const int rows[] = {7, 7, 11, 11, 15, 15, 19, 19, 23, 23};
  for (std::int16_t slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    EditorState editor;
    editor.CursorSlot = slot;
    BeginPass(editor);
    EXPECT_EQ(editor.CursorRow, rows[slot - 1]);
    EXPECT_EQ(editor.CursorColumn, slot % 2 == 1 ? 5 : 21);
  }
}

struct KeyCase {
  std::int16_t keyCode;
  Redraw redraw;
  std::int16_t symbolNumber;  // stored at the cursor's code; 0: nothing stored
  std::int16_t slotAfter;
  std::int16_t codePageAfter;
  std::int16_t symbolPageAfter;
};

// From code page 2, slot 4 (code 46), symbol page 3 of 5 (45 symbols).
TEST(EditorKeys, EachKeyCodeActsAsTheTableSays) {
  // On symbol page 3 the offset is 20, so F1 stores 21 and F10 stores 30. The characters ';' to
  // 'D' have the codes of F1 to F10, which makes 'A' the seventh key and stores 27. Codes 58 and
  // 69 lie just outside that range and must store nothing.
  const std::vector<KeyCase> cases = {
      {kKeyF1, Redraw::CodeSlot, 21, 5, 2, 3},
      {kKeyF1 + 4, Redraw::CodeSlot, 25, 5, 2, 3},
      {kKeyF10, Redraw::CodeSlot, 30, 5, 2, 3},
      {';', Redraw::CodeSlot, 21, 5, 2, 3},
      {'A', Redraw::CodeSlot, 27, 5, 2, 3},
      {'D', Redraw::CodeSlot, 30, 5, 2, 3},
      {58, Redraw::Nothing, 0, 4, 2, 3},
      {69, Redraw::Nothing, 0, 4, 2, 3},
      {kKeyDown, Redraw::Nothing, 0, 6, 2, 3},
      {kKeyRight, Redraw::Nothing, 0, 5, 2, 3},
      {kKeyLeft, Redraw::Nothing, 0, 3, 2, 3},
      {kKeyUp, Redraw::Nothing, 0, 2, 2, 3},
      {kKeyEnd, Redraw::CodePanel, 0, 4, 3, 3},
      {kKeyHome, Redraw::CodePanel, 0, 4, 1, 3},
      {kKeyPgUp, Redraw::Screen, 0, 4, 2, 2},
      {kKeyPgDn, Redraw::Screen, 0, 4, 2, 4},
      {kKeyAltS, Redraw::SaveAndScreen, 0, 4, 2, 3},
      {30, Redraw::Nothing, 0, 4, 2, 3},
      {32, Redraw::Nothing, 0, 4, 2, 3},
      {70, Redraw::Nothing, 0, 4, 2, 3},
      {74, Redraw::Nothing, 0, 4, 2, 3},
      {76, Redraw::Nothing, 0, 4, 2, 3},
      {78, Redraw::Nothing, 0, 4, 2, 3},
      {82, Redraw::Nothing, 0, 4, 2, 3},
      {'a', Redraw::Nothing, 0, 4, 2, 3},
      {'p', Redraw::Nothing, 0, 4, 2, 3},
      {255, Redraw::Nothing, 0, 4, 2, 3},
      {0, Redraw::Nothing, 0, 4, 2, 3},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keyCode);
    EditorState editor;
    editor.CodePage = 2;
    editor.CursorSlot = 4;
    editor.SymbolPage = 3;
    BeginPass(editor);
    editor.KeyCode = c.keyCode;
    const KeyOutcome outcome = ActOnKey(editor, 45);
    EXPECT_EQ(outcome.redraw, c.redraw);
    EXPECT_EQ(editor.AssignmentTable[46], c.symbolNumber);
    if (c.redraw == Redraw::CodeSlot) {
      // The outcome names the slot that was assigned, not the one the cursor has moved on to,
      // because that is the slot whose picture changed.
      EXPECT_EQ(outcome.slot, 4);
      EXPECT_EQ(outcome.symbolNumber, c.symbolNumber);
    }
    EXPECT_EQ(editor.CursorSlot, c.slotAfter);
    EXPECT_EQ(editor.CodePage, c.codePageAfter);
    // No BeginPass follows the key here, so ActOnKey itself must bring CodeBase up to date when it
    // turns the code page.
    EXPECT_EQ(editor.CodeBase, c.codePageAfter * 10 + 22);
    EXPECT_EQ(editor.SymbolPage, c.symbolPageAfter);
    for (int code = 0; code < 256; ++code) {
      if (code != 46) {
        EXPECT_EQ(editor.AssignmentTable[static_cast<std::size_t>(code)], 0) << code;
      }
    }
  }
}

// The stored number is not limited to the symbol count; 21 symbols still allow any number on their
// third page.
TEST(EditorKeys, FunctionKeyStoresNumbersPastTheLastSymbol) {
  // 21 symbols: page 3 shows 21 to 30, so F10 stores 30.
  EditorState editor = Play({1, 1, 3}, 21, {kKeyF10});
  EXPECT_EQ(editor.AssignmentTable[33], 30);
}

TEST(EditorKeys, ThirdFunctionKeyOnSlotFourOfSymbolPageTwo) {
  EditorState editor;
  editor.CursorSlot = 4;
  editor.SymbolPage = 2;
  BeginPass(editor);
  editor.KeyCode = kKeyF1 + 2;
  const KeyOutcome outcome = ActOnKey(editor, 1826);
  // Code 32 + 4 = 36 receives symbol 10 + 3 = 13.
  EXPECT_EQ(editor.AssignmentTable[36], 13);
  EXPECT_EQ(outcome.slot, 4);
  EXPECT_EQ(outcome.symbolNumber, 13);
  EXPECT_EQ(editor.CursorSlot, 5);
}

TEST(EditorKeys, CodesPast247NeverGetASymbol) {
  std::vector<std::int16_t> keys;
  for (int i = 0; i < 12; ++i) keys.push_back(static_cast<std::int16_t>(kKeyF1 + i % 10));
  // The first four keys fill 243 to 246 with 1 to 4. The fifth reaches 247, where the cursor
  // stays, so each later function key overwrites that code. Down and Right cannot leave it either,
  // and the final F9 leaves 9 there.
  const std::vector<std::int16_t> tail = {kKeyDown, kKeyRight, kKeyF10, kKeyDown, kKeyF10 - 1};
  keys.insert(keys.end(), tail.begin(), tail.end());
  const EditorState editor = Play({22, 1, 1}, 1826, keys);
  EXPECT_EQ(editor.AssignmentTable[243], 1);
  EXPECT_EQ(editor.AssignmentTable[246], 4);
  EXPECT_EQ(editor.AssignmentTable[247], 9);
  for (int code = 248; code <= 255; ++code) {
    EXPECT_EQ(editor.AssignmentTable[static_cast<std::size_t>(code)], 0) << code;
  }
}

}  // namespace
}  // namespace morvetha

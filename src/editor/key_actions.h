#pragma once
// The editor's rules for one pass of the main loop, kept apart from the
// screen so that they can be checked on their own: where the cursor stands
// before a key is awaited, and what a key code does to the pages, the
// cursor slot and the assignments. The drawing that follows a key is only
// named here; the main loop does it.

#include <cstdint>

#include "display/layout.h"
#include "editor/editor_state.h"
#include "platform/scan_codes.h"

namespace morvetha {

// Key codes of the dispatch table: KeyCode is an extended key's scan code,
// or a typed character with the same code.
inline constexpr std::int16_t kKeyAltS = scan::kAltS;
inline constexpr std::int16_t kKeyF1 = scan::kF1;
inline constexpr std::int16_t kKeyF10 = scan::kF10;
inline constexpr std::int16_t kKeyHome = scan::kHome;
inline constexpr std::int16_t kKeyUp = scan::kUp;
inline constexpr std::int16_t kKeyPgUp = scan::kPgUp;
inline constexpr std::int16_t kKeyLeft = scan::kLeft;
inline constexpr std::int16_t kKeyRight = scan::kRight;
inline constexpr std::int16_t kKeyEnd = scan::kEnd;
inline constexpr std::int16_t kKeyDown = scan::kDown;
inline constexpr std::int16_t kKeyPgDn = scan::kPgDn;

// The drawing that follows a key.
enum class Redraw : std::uint8_t {
  Nothing,
  CodeSlot,      // DrawCodeSlot(CodeBase, slot, symbolNumber)
  CodePanel,     // the ten code slots of CodePage
  Screen,        // the full redraw of CodePage and SymbolPage
  SaveAndScreen  // save the font file, show the help lines, full redraw
};

struct KeyOutcome {
  Redraw redraw = Redraw::Nothing;
  // For Redraw::CodeSlot: the slot the key assigned and the number stored.
  std::int16_t slot = 0;
  std::int16_t symbolNumber = 0;
};

// SymbolCount div 10 + 1.
std::int16_t SymbolPageCount(std::int16_t symbolCount);

// The start of a pass: CodeBase, SymbolOffset and CurrentCode from the
// pages and the slot; on code page 22 a slot past code 247 is pulled back
// to code 247; then CursorRow and CursorColumn of the slot.
void BeginPass(EditorState& editor);

// Acts on editor.KeyCode after BeginPass. A function key stores
// SymbolOffset + n at CurrentCode and moves the cursor on one slot; the
// outcome names the slot it assigned, which is the one to draw. Home and
// End recompute CodeBase at once. Codes outside the table change nothing.
KeyOutcome ActOnKey(EditorState& editor, std::int16_t symbolCount);

}  // namespace morvetha

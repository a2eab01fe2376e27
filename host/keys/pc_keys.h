#pragma once
// How a key press becomes the PC's key, whatever window system reports it:
// the SDL window and the web page each name their key presses as a
// PressedKey and share these tables.
//
// A press gives the keys that have no character of their own: the function
// keys, the cursor block, Enter, Esc, Backspace, Tab, and the Ctrl and Alt
// combinations, each as the PC keyboard gives it (a control character, or
// an extended key with its PC scan code). Every other character arrives as
// typed text (typed_text.h).
//
// A press that gives a key, or that holds Ctrl or Alt, owns the text that
// the window may send right after it (Alt-S also arrives as the text "s"):
// that text is dropped.

#include <cstdint>

#include "platform/host.h"

namespace morvetha {

// The keys without a character of their own. The keypad's keys with Num
// Lock off are the cursor block's, and are named so by the host.
enum class NamedKey : std::uint8_t {
  None, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
  Enter, KeypadEnter, Escape, Backspace, Tab, PrintScreen, SysRq,
};

// One key of the keyboard: a named key, or a character key by the
// character it types unshifted (lower-case letters, digits, punctuation).
struct PressedKey {
  NamedKey named = NamedKey::None;
  char character = 0;
};

// The modifiers held, as the PC counts them: AltGr is neither Ctrl nor Alt.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct KeyPress {
  HostKey key;          // Kind::None: the press gives no key
  bool ownsText = false;
};

KeyPress MapPress(PressedKey pressed, KeyModifiers held);

}  // namespace morvetha

#pragma once
// How the window's key presses and typed text become the PC's keys.
//
// A key press gives the keys that have no character of their own: the
// function keys, the cursor block, Enter, Esc, Backspace, Tab, and the Ctrl
// and Alt combinations, each as the PC keyboard gives it (a control
// character, or an extended key with its PC scan code). Every other
// character arrives as typed text, UTF-8, and becomes its CP437 code.
//
// A press that gives a key, or that holds Ctrl or Alt, owns the text that
// the window may send right after it (Alt-S also arrives as the text "s"):
// that text is dropped.

#include <SDL_keycode.h>

#include <cstdint>
#include <span>

#include "platform/host.h"

namespace morvetha {

struct KeyPress {
  HostKey key;          // Kind::None: the press gives no key
  bool ownsText = false;
};

KeyPress MapKeyPress(SDL_Keycode sym, std::uint16_t mod);

// The CP437 code that typing a Unicode character gives, or 0 when CP437
// has no printable character for it. Control characters and the symbols
// of codes 1 to 31 give 0: those codes come from key presses.
std::uint8_t TypedCode(char32_t character);

// Decodes UTF-8 text into Character keys, one per character that CP437
// has; malformed bytes and characters CP437 lacks are dropped. Returns how
// many keys were written, at most keys.size().
std::size_t KeysFromText(const char* text, std::span<HostKey> keys);

}  // namespace morvetha

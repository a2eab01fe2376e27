#pragma once
// How the window's key presses and typed text become the PC's keys: SDL's
// key codes and modifiers named for the tables that every host shares
// (host/keys/pc_keys.h; typed text as host/keys/typed_text.h says).

#include <SDL_keycode.h>

#include <cstdint>

#include "host/keys/pc_keys.h"
#include "host/keys/typed_text.h"

namespace morvetha {

// The key SDL reports as `sym`: the keypad's keys with Num Lock off are the
// cursor block's; the key code of a character key is its character.
PressedKey PressedKeyOf(SDL_Keycode sym, std::uint16_t mod);
KeyModifiers ModifiersOf(std::uint16_t mod);

KeyPress MapKeyPress(SDL_Keycode sym, std::uint16_t mod);

}  // namespace morvetha

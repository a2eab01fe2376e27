#pragma once
// Which of the window's key presses the window keeps for itself, as
// host/keys/window_keys.h says, for SDL's key codes and modifiers.

#include <SDL_keycode.h>

#include <cstdint>

#include "host/keys/window_keys.h"
#include "host/sdl/key_mapping.h"

namespace morvetha {

// `repeat`: the press is the key's own repetition while held down.
RoutedPress RouteKeyPress(SDL_Keycode sym, std::uint16_t mod, bool repeat);

}  // namespace morvetha

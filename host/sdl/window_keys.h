#pragma once
// Which key presses the window keeps for itself. They never reach the
// editor, and the text the window may send after them is dropped:
//
//   Alt-Enter (either Enter key)  full screen on or off
//   F11 (with any of Shift, Ctrl, Alt)  the 4:3 view on or off
//   PrintScreen (also as SysRq)   the frame written as a PNG file
//
// A held key repeats none of these. Every other press becomes the PC's key
// as key_mapping.h says.

#include <SDL_keycode.h>

#include <cstdint>

#include "host/sdl/key_mapping.h"

namespace morvetha {

enum class WindowAction : std::uint8_t { None, ToggleFullScreen, ToggleFourThree, WriteScreenshot };

struct RoutedPress {
  WindowAction action = WindowAction::None;
  KeyPress press;  // for the editor; no key when the window keeps the press
};

// `repeat`: the press is the key's own repetition while held down.
RoutedPress RouteKeyPress(SDL_Keycode sym, std::uint16_t mod, bool repeat);

}  // namespace morvetha

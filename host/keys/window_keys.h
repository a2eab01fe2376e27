#pragma once
// Which key presses the window (or the page) keeps for itself. They never
// reach the editor, and the text the window may send after them is
// dropped:
//
//   Alt-Enter (either Enter key)  full screen on or off
//   F11 (with any of Shift, Ctrl, Alt)  the 4:3 view on or off
//   PrintScreen (also as SysRq)   the frame written as a PNG file
//
// A held key repeats none of these. Every other press becomes the PC's key
// as pc_keys.h says.

#include <cstdint>

#include "host/keys/pc_keys.h"

namespace morvetha {

enum class WindowAction : std::uint8_t { None, ToggleFullScreen, ToggleFourThree, WriteScreenshot };

struct RoutedPress {
  WindowAction action = WindowAction::None;
  KeyPress press;  // for the editor; no key when the window keeps the press
};

// `repeat`: the press is the key's own repetition while held down.
RoutedPress RoutePress(PressedKey pressed, KeyModifiers held, bool repeat);

}  // namespace morvetha

#pragma once
// How the browser names a key press (a KeyboardEvent's key and code) for
// the key tables that every host shares (host/keys/pc_keys.h).
//
// The named keys come by their key name; with Num Lock off the browser
// already names the keypad's keys as the cursor block's, and the keypad's
// Enter is told apart by its code. A letter key is the letter its key name
// gives, in the user's layout, as SDL's key codes are; the other character
// keys go by the place of the key (its code) on a US keyboard, since with
// Shift or Alt the browser's key name is another character.

#include <string_view>

#include "host/keys/pc_keys.h"

namespace morvetha {

PressedKey BrowserPressedKey(std::string_view key, std::string_view code);

// AltGr (the AltGraph modifier; some systems also report Ctrl and Alt with
// it) types characters, as in the window.
KeyModifiers BrowserModifiers(bool shift, bool ctrl, bool alt, bool alt_graph);

// Whether the browser's key name names a key ("Shift", "Dead", "F13")
// rather than giving the text it types: every such name is a word of ASCII
// letters and digits.
bool IsKeyName(std::string_view key);

}  // namespace morvetha

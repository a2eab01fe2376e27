#pragma once
// Reading one text item from the console, as a prompt's answer.

#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace morvetha {

// Writes "? ", reads one line of at most 255 characters (a further
// character is refused with a beep; Backspace removes the last one; Enter
// ends the line), ends the line and returns the answer:
// leading blanks and TABs are dropped; a leading double quote takes the
// text up to the next double quote (or the line's end), after which only
// blanks and TABs may follow; otherwise the text with trailing blanks
// removed, which must hold no comma. A line breaking those rules gives a
// line end, "Redo from start" and a line end, and asks again.
// Ctrl-C writes "*Break*" after the typed characters and throws
// BreakRequest.
std::string AskText(Screen& screen, Keyboard& keyboard);

}  // namespace morvetha

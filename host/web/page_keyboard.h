#pragma once
// The page's keyboard: the browser's key presses in, the PC's keys out in
// order. A press gives the PC's key as the window's would (the shared
// tables), or, when it gives none and holds neither Ctrl nor Alt, the text
// its key name types. The window's own keys come back as the action for the
// page to take. Fixed size: nothing here allocates.

#include "host/keys/key_buffer.h"
#include "host/keys/window_keys.h"

namespace morvetha {

struct BrowserKeyEvent {
  const char* key;   // KeyboardEvent.key, UTF-8
  const char* code;  // KeyboardEvent.code
  bool shift, ctrl, alt, alt_graph, repeat;
};

struct PagePress {
  WindowAction action = WindowAction::None;
  // The press is the editor's or the page's: the browser must not act on
  // it as well (F1 help, F5 reload, Ctrl-C copy, the arrows scrolling).
  bool taken = false;
};

class PageKeyboard {
 public:
  PagePress Press(const BrowserKeyEvent& event);
  bool HasKey() const { return keys_.HasKey(); }
  // The oldest key not yet taken; Kind::None when there is none.
  HostKey Take() { return keys_.Take(); }
  void Clear() { keys_.Clear(); }

 private:
  KeyBuffer keys_;
};

}  // namespace morvetha

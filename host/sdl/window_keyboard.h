#pragma once
// The window's keyboard: key presses and typed text come in as the window
// reports them, the PC's keys go out in order, and the presses the window
// keeps for itself (window_keys.h) are handed back at once as the action
// to take. Fixed size: nothing here allocates.
//
// A press that owns its text (host/keys/pc_keys.h) drops the text the
// window sends right after it; another press or a release ends that. A
// full buffer drops new keys, as the PC's does.

#include <SDL_keycode.h>

#include <cstdint>

#include "host/keys/key_buffer.h"
#include "host/sdl/window_keys.h"
#include "platform/host.h"

namespace morvetha {

class WindowKeyboard {
 public:
  static constexpr int kBufferSize = KeyBuffer::kSize;

  // A key press; returns what the window must do itself (None: nothing).
  WindowAction Press(SDL_Keycode sym, std::uint16_t mod, bool repeat);
  void Release() { dropText_ = false; }
  // Typed text, UTF-8.
  void Text(const char* text);

  bool HasKey() const { return keys_.HasKey(); }
  // The oldest key not yet taken; Kind::None when there is none.
  HostKey Take() { return keys_.Take(); }
  void Clear() { keys_.Clear(); }

 private:
  KeyBuffer keys_;
  bool dropText_ = false;
};

}  // namespace morvetha

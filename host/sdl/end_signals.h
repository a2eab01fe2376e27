#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to end the editor, not as a
// sudden death: a save in progress finishes, and the program ends its own
// way (outside_end.h).
//
// Block blocks the three signals in the calling thread; call it before any
// other thread is started, so that every thread inherits the block. Then
// Watch starts one thread of its own that takes them, notes the request
// and wakes the window's event wait with an event of `wake_event_type`.

#include <SDL_stdinc.h>

namespace morvetha {

class EndSignals {
 public:
  // Throws PlatformError when the signals cannot be blocked.
  static void Block();
  static void Watch(Uint32 wake_event_type);
  // True once one of the signals has come.
  static bool Requested();
};

}  // namespace morvetha

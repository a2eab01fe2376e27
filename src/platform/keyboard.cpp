/*
 * Turns the host's key events into the PC's key text, and an end asked for from outside into an
 * exception.
 */
#include "platform/keyboard.h"

#include "platform/errors.h"

namespace morvetha {

KeyText Keyboard::WaitKey(int timeout_ms) {
  // Even a poll with timeout 0 presents the pending changes first.
  screen_.Present();
  const HostKey key = screen_.host().WaitKey(timeout_ms);
  KeyText text;
  switch (key.kind) {
    case HostKey::Kind::Character:
      text.length = 1;
      text.bytes[0] = key.code;
      break;
    case HostKey::Kind::Extended:
      text.length = 2;
      text.bytes[0] = 0;
      text.bytes[1] = key.code;
      break;
    case HostKey::Kind::Close:
      throw OutsideEnd{};
    case HostKey::Kind::None:
      break;
  }
  return text;
}

void Keyboard::Flush() { screen_.host().FlushKeys(); }

}  // namespace morvetha

#pragma once
// The PC keyboard over the host's key events.

#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace morvetha {

// What the keyboard poll returns for one key: nothing, one character
// (codes 1..255), or the character 0 followed by an extended key's scan
// code.
struct KeyText {
  std::uint8_t length = 0;
  std::array<std::uint8_t, 2> bytes{};

  bool empty() const { return length == 0; }
  std::uint8_t Last() const { return bytes[length - 1]; }
};

class Keyboard {
 public:
  explicit Keyboard(Screen& screen) : screen_(screen) {}

  // Shows the frame's changes, then waits up to timeout_ms for a key;
  // returns empty key text when none came. An end asked for from outside
  // (the window closed, a signal) throws OutsideEnd.
  KeyText WaitKey(int timeout_ms);

  // Returns at once: the PC's keyboard poll.
  KeyText PollKey() { return WaitKey(0); }

  // Empties the keyboard buffer.
  void Flush();

 private:
  Screen& screen_;
};

}  // namespace morvetha

#pragma once
// The one interface between the emulated PC and whatever hosts it: the SDL
// window for users, the in-memory host for tests and tools.
//
// The PC never calls the host while drawing: it keeps a changed rectangle
// and hands the frame over only before it waits for a key.

#include <array>
#include <cstdint>

namespace morvetha {

struct Rgb {
  std::uint8_t r, g, b;
};

// A rectangle of frame pixels; empty when width or height is 0.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The emulated frame: width x height colour indices, row by row, and the
// colours those indices show as in the mode in force.
struct FrameView {
  const std::uint8_t* pixels;
  int width;
  int height;
  const std::array<Rgb, 16>* palette;
};

// One event from the keyboard. A Character carries a CP437 code 1..255; an
// Extended key carries its PC scan code (the PC's key text is then the
// character 0 followed by the scan code); Close means the program is asked
// to end from outside (the window was closed, or a signal came), and stays
// so for every later wait.
struct HostKey {
  enum class Kind : std::uint8_t { None, Character, Extended, Close };
  Kind kind = Kind::None;
  std::uint8_t code = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Shows the part `changed` of the frame; the rest of the frame is as the
  // last call left it, unless the frame's size changed (then changed covers
  // it all).
  virtual void ShowFrame(const FrameView& frame, PixelRect changed) = 0;

  // The next key event, waiting at most timeout_ms (0: do not wait).
  // Returns Kind::None when the time ran out.
  virtual HostKey WaitKey(int timeout_ms) = 0;

  // Drops every key event waiting to be read.
  virtual void FlushKeys() = 0;

  virtual void Beep() = 0;

  // A monotonic clock.
  virtual std::uint64_t NowMs() = 0;

  // Whether the display can show screen mode 2 (640 x 200) or 9 (640 x 350).
  // Mode 0 (text) is always offered.
  virtual bool OffersMode(int mode) const = 0;

  // False when keyboard input or screen output is redirected; the reports
  // then await no key.
  virtual bool IsConsole() const = 0;
};

}  // namespace morvetha

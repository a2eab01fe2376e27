#pragma once
// The emulated PC in an SDL2 window titled "MORVETHA".
//
// The window opens showing the 640 x 350 frame with each pixel as a 2 x 2
// block (1280 x 700), or at 1 x when the desktop is smaller; other frame
// heights are stretched to the same area. The window can be resized and
// made full screen; the frame then stands where frame_placement.h puts it,
// black around it. It draws into the plain window surface (no renderer, no
// GL) and updates only the changed rectangle, so an idle, blinking editor
// costs next to nothing. Waiting for a key sleeps in the event wait.
//
// The window keeps a few keys for itself (window_keys.h): Alt-Enter, F11
// and PrintScreen. A picture that cannot be written is a beep and a line
// on the standard error, never the end of the editor.
//
// The window is the console: every screen mode is offered and nothing is
// redirected. Closing the window, SIGTERM, SIGINT and SIGHUP are a Close
// key, and stay so for every later wait; the host is also the outside end's
// watch (outside_end.h), so they end the program while it reads a file too.
// Each wait first takes every event the window has reported into the
// keyboard's buffer, which drops keys past its size: a flood of keys costs
// no memory and leaves no backlog.

#include <SDL.h>

#include <cstdint>

#include "host/sdl/tone_beeper.h"
#include "host/sdl/window_keyboard.h"
#include "platform/host.h"
#include "platform/outside_end.h"

namespace morvetha {

class SdlHost : public Host, public OutsideEndWatch {
 public:
  // Opens the window; throws PlatformError with SDL's message when it
  // cannot. Call before any other thread is started (end_signals.h).
  SdlHost();
  // Leaves SDL itself to the end of the process (see main.cpp).
  ~SdlHost() override { SetOutsideEndWatch(nullptr); }
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void ShowFrame(const FrameView& frame, PixelRect changed) override;
  HostKey WaitKey(int timeout_ms) override;
  void FlushKeys() override;
  void Beep() override { beeper_.Beep(); }
  std::uint64_t NowMs() override { return SDL_GetTicks64(); }
  bool OffersMode(int) const override { return true; }
  bool IsConsole() const override { return true; }

  // Looks at the window's events at most every few milliseconds.
  bool EndRequested() override;

 private:
  bool Ended() const;
  // Handles every event the window has reported.
  void DrainEvents();
  void Handle(const SDL_Event& event);
  void Act(WindowAction action);
  void WritePicture();
  // Shows the frame's rectangle `changed`; the whole window when the
  // frame's place changed or the window's pixels were lost.
  void Draw(PixelRect changed);
  void Repaint();
  template <typename Pixel>
  PixelRect DrawInto(SDL_Surface& surface, PixelRect changed, PixelRect area);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's; renewed after a resize
  FrameView frame_{};               // as last shown, for redrawing
  bool fullScreen_ = false;
  int windowedWidth_ = 0;  // the size to go back to from full screen
  int windowedHeight_ = 0;
  bool fourThree_ = false;
  bool painted_ = false;  // the surface holds the frame at paintedArea_
  PixelRect paintedArea_{};
  int nextScreenshot_ = 1;
  bool closed_ = false;
  std::uint64_t drainedMs_ = 0;  // when the events were last handled
  WindowKeyboard keyboard_;  // keys read from the window and not yet taken

  ToneBeeper beeper_;
};

}  // namespace morvetha

#pragma once
// The emulated PC in a web page (page/page.js is the page's side).
//
// The changed rectangle of the frame goes to the page, which draws it into
// its canvas at a whole scale; the page hands every key press to Press as
// it happens, and the key wait sleeps until the next press or the timeout
// (the program's stack is kept meanwhile: built with Asyncify). The beep
// sounds through Web Audio. The page keeps a few keys for itself, as the
// window does (host/keys/window_keys.h), and acts on them at once.
//
// The page is the console: every screen mode is offered, nothing is
// redirected, and nothing closes it but the browser.

#include <cstdint>
#include <vector>

#include "host/web/page_keyboard.h"
#include "platform/host.h"

namespace morvetha {

class WebHost : public Host {
 public:
  WebHost();

  // A key press in the page.
  PagePress Press(const BrowserKeyEvent& event) { return keyboard_.Press(event); }

  void ShowFrame(const FrameView& frame, PixelRect changed) override;
  HostKey WaitKey(int timeout_ms) override;
  void FlushKeys() override { keyboard_.Clear(); }
  void Beep() override;
  std::uint64_t NowMs() override;
  bool OffersMode(int) const override { return true; }
  bool IsConsole() const override { return true; }

 private:
  PageKeyboard keyboard_;
  std::vector<std::uint8_t> rgba_;  // the frame in its colours, 4 bytes a pixel
};

}  // namespace morvetha

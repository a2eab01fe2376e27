/*
 * Converts palette frames to RGBA for the page and waits for keys without blocking the browser.
 * While PageWait has the program suspended, the page can call Press, which fills keyboard_;
 * WaitKey finds the key on its next round.
 */
#include "host/web/web_host.h"

#include <emscripten.h>

#include "platform/screen.h"

namespace morvetha {
namespace {

// The page's side of each call is in page/page.js.

EM_JS(void, PageShow, (const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, x, y, w, h);
});

EM_ASYNC_JS(void, PageWait, (int timeout_ms), { await Module.page.wait(timeout_ms); });

EM_JS(void, PageBeep, (), { Module.page.beep(); });

}  // namespace

// Room for the largest frame, so the resize for each frame up to that size never reallocates.
WebHost::WebHost() { rgba_.reserve(static_cast<std::size_t>(Screen::kMaxWidth) * Screen::kMaxHeight * 4); }

void WebHost::ShowFrame(const FrameView& frame, PixelRect changed) {
  rgba_.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    for (int x = changed.x; x < changed.x + changed.width; ++x) {
      const Rgb& colour = (*frame.palette)[frame.pixels[y * frame.width + x]];
      // Four bytes a pixel, row by row: x 5, y 2 at width 640 starts at byte (2 * 640 + 5) * 4 =
      // 5140.
      std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * frame.width + x) * 4];
      pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b, pixel[3] = 255;
    }
  }
  PageShow(rgba_.data(), frame.width, frame.height, changed.x, changed.y, changed.width, changed.height);
}

HostKey WebHost::WaitKey(int timeout_ms) {
  // The end is fixed once, so a wake-up without a key does not lengthen the wait.
  const std::uint64_t end_ms = NowMs() + static_cast<std::uint64_t>(timeout_ms > 0 ? timeout_ms : 0);
  for (;;) {
    // Tested before the time, so a zero or negative timeout still takes a waiting key.
    if (keyboard_.HasKey()) return keyboard_.Take();
    const std::uint64_t now_ms = NowMs();
    if (now_ms >= end_ms) return {};
    PageWait(static_cast<int>(end_ms - now_ms));
  }
}

void WebHost::Beep() { PageBeep(); }

std::uint64_t WebHost::NowMs() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace morvetha

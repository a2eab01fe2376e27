#include "host/sdl/sdl_host.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "host/sdl/end_signals.h"
#include "host/sdl/frame_placement.h"
#include "host/sdl/frame_scaler.h"
#include "host/sdl/screenshot.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

[[noreturn]] void Fail(const char* what) {
  throw PlatformError(std::string(what) + ": " + SDL_GetError());
}

// 2 x 2 blocks when the desktop has room for them, else 1 x.
int WindowScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  return usable.w >= 2 * kShownWidth && usable.h >= 2 * kShownHeight ? 2 : 1;
}

// SDL falls back to drivers that draw where nobody sees it when there is
// no display; a window nobody sees could never be typed at.
bool ShowsNothing(const char* driver) {
  return driver == nullptr || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

bool DrawablePixels(const SDL_Surface& surface) {
  const int bytes = surface.format->BytesPerPixel;
  return bytes == 2 || bytes == 4;
}

}  // namespace

SdlHost::SdlHost() {
  // The window surface without a renderer: no GL stack, and updates of
  // just the changed rectangles.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The end signals are ours, before SDL starts any thread.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  EndSignals::Block();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open the window");
  const Uint32 wake_event = SDL_RegisterEvents(1);
  if (wake_event == static_cast<Uint32>(-1)) Fail("Cannot open the window");
  EndSignals::Watch(wake_event);
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) throw PlatformError("Cannot open the window: no display");
  const int scale = WindowScale();
  window_ = SDL_CreateWindow("MORVETHA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             scale * kShownWidth, scale * kShownHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) Fail("Cannot open the window");
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) Fail("Cannot draw in the window");
  if (!DrawablePixels(*surface_)) {
    throw PlatformError("Cannot draw in the window: " + std::to_string(surface_->format->BitsPerPixel) +
                        " bits per pixel");
  }
  // The mouse plays no part; its events would only wake the key wait.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  SetOutsideEndWatch(this);
}

void SdlHost::ShowFrame(const FrameView& frame, PixelRect changed) {
  const bool new_size = frame.width != frame_.width || frame.height != frame_.height;
  frame_ = frame;
  Draw(new_size ? PixelRect{0, 0, frame.width, frame.height} : changed);
}

template <typename Pixel>
PixelRect SdlHost::DrawInto(SDL_Surface& surface, PixelRect changed, PixelRect area) {
  std::array<Pixel, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& colour = (*frame_.palette)[i];
    colours[i] = static_cast<Pixel>(SDL_MapRGB(surface.format, colour.r, colour.g, colour.b));
  }
  const PixelTarget<Pixel> target{static_cast<Pixel*>(surface.pixels),
                                  surface.pitch / static_cast<int>(sizeof(Pixel)), surface.w, surface.h};
  return ScaleFrameRect(frame_, changed, area, colours, target);
}

void SdlHost::Draw(PixelRect changed) {
  if (surface_ == nullptr) {
    surface_ = SDL_GetWindowSurface(window_);
    painted_ = false;
  }
  if (surface_ == nullptr || !DrawablePixels(*surface_)) return;
  const PixelRect area = PlaceFrame(surface_->w, surface_->h, fourThree_).area;
  const bool whole = !painted_ || !SameRect(area, paintedArea_);
  if (whole) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    changed = {0, 0, frame_.width, frame_.height};
  }
  PixelRect written{};
  if (frame_.pixels != nullptr) {
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    written = surface_->format->BytesPerPixel == 4 ? DrawInto<std::uint32_t>(*surface_, changed, area)
                                                   : DrawInto<std::uint16_t>(*surface_, changed, area);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  }
  painted_ = true;
  paintedArea_ = area;
  // A surface that went stale (the window was resized) is fetched anew
  // at the next draw; the resize's own event redraws everything.
  if (whole) {
    if (SDL_UpdateWindowSurface(window_) != 0) surface_ = nullptr;
  } else if (!written.empty()) {
    const SDL_Rect rect{written.x, written.y, written.width, written.height};
    if (SDL_UpdateWindowSurfaceRects(window_, &rect, 1) != 0) surface_ = nullptr;
  }
}

void SdlHost::Repaint() {
  painted_ = false;
  Draw({});
}

void SdlHost::WritePicture() {
  if (frame_.pixels == nullptr) {
    Beep();
    return;
  }
  try {
    WriteScreenshot(frame_, ".", nextScreenshot_);
  } catch (const std::exception& failure) {
    // A picture is a comfort: the editor goes on without it.
    std::fprintf(stderr, "MORVETHA: %s\n", failure.what());
    Beep();
  }
}

void SdlHost::Act(WindowAction action) {
  switch (action) {
    case WindowAction::None:
      break;
    case WindowAction::ToggleFullScreen:
      if (!fullScreen_) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
      if (SDL_SetWindowFullscreen(window_, fullScreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Beep();
        break;
      }
      fullScreen_ = !fullScreen_;
      // Without a window manager nobody hands the window its old size
      // back, and SDL would go on drawing for the desktop's size.
      if (!fullScreen_) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
      surface_ = nullptr;
      Draw({});
      break;
    case WindowAction::ToggleFourThree:
      fourThree_ = !fourThree_;
      Draw({});
      break;
    case WindowAction::WriteScreenshot:
      WritePicture();
      break;
  }
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          surface_ = nullptr;
          Draw({});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          Repaint();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      Act(keyboard_.Press(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0));
      break;
    case SDL_KEYUP:
      keyboard_.Release();
      break;
    case SDL_TEXTINPUT:
      keyboard_.Text(event.text.text);
      break;
    default:
      break;
  }
}

bool SdlHost::Ended() const { return closed_ || EndSignals::Requested(); }

void SdlHost::DrainEvents() {
  SDL_PumpEvents();
  std::array<SDL_Event, 64> events;
  for (;;) {
    const int got =
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (got <= 0) break;
    for (int i = 0; i < got; ++i) Handle(events[static_cast<std::size_t>(i)]);
  }
  drainedMs_ = SDL_GetTicks64();
}

bool SdlHost::EndRequested() {
  // Often enough to end within a tenth of a second, seldom enough to cost
  // the reading nothing.
  constexpr std::uint64_t kEventLookMs = 10;
  if (!Ended() && SDL_GetTicks64() - drainedMs_ >= kEventLookMs) DrainEvents();
  return Ended();
}

HostKey SdlHost::WaitKey(int timeout_ms) {
  const std::uint64_t start_ms = SDL_GetTicks64();
  const std::uint64_t wait_ms = timeout_ms > 0 ? static_cast<std::uint64_t>(timeout_ms) : 0;
  DrainEvents();
  for (;;) {
    if (Ended()) return {HostKey::Kind::Close, 0};
    if (keyboard_.HasKey()) return keyboard_.Take();
    const std::uint64_t waited_ms = SDL_GetTicks64() - start_ms;
    SDL_Event event;
    const bool got = waited_ms >= wait_ms
                         ? SDL_PollEvent(&event) != 0
                         : SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms - waited_ms)) != 0;
    if (got) {
      Handle(event);
    } else if (waited_ms >= wait_ms) {
      return {};
    }
  }
}

void SdlHost::FlushKeys() {
  DrainEvents();
  keyboard_.Clear();
}

}  // namespace morvetha

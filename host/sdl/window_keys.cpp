#include "host/sdl/window_keys.h"

namespace morvetha {
namespace {

WindowAction WindowActionOf(SDL_Keycode sym, std::uint16_t mod) {
  // AltGr (the mode key) is no Alt, as for the editor's keys.
  const bool alt = (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return alt ? WindowAction::ToggleFullScreen : WindowAction::None;
    case SDLK_F11:
      return WindowAction::ToggleFourThree;
    case SDLK_PRINTSCREEN:
    case SDLK_SYSREQ:
      return WindowAction::WriteScreenshot;
    default:
      return WindowAction::None;
  }
}

}  // namespace

RoutedPress RouteKeyPress(SDL_Keycode sym, std::uint16_t mod, bool repeat) {
  const WindowAction action = WindowActionOf(sym, mod);
  if (action == WindowAction::None) return {action, MapKeyPress(sym, mod)};
  return {repeat ? WindowAction::None : action, {HostKey{}, true}};
}

}  // namespace morvetha

/*
 * Translates SDL's key code and modifier bits, then leaves the routing to RoutePress.
 */
#include "host/sdl/window_keys.h"

namespace morvetha {

RoutedPress RouteKeyPress(SDL_Keycode sym, std::uint16_t mod, bool repeat) {
  return RoutePress(PressedKeyOf(sym, mod), ModifiersOf(mod), repeat);
}

}  // namespace morvetha

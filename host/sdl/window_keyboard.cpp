/*
 * Queues the keys that presses and typed text give, with one flag carried from a press to the text
 * event that follows it.
 */
#include "host/sdl/window_keyboard.h"

#include <SDL_events.h>

#include <array>

#include "host/sdl/key_mapping.h"

namespace morvetha {

WindowAction WindowKeyboard::Press(SDL_Keycode sym, std::uint16_t mod, bool repeat) {
  const RoutedPress routed = RouteKeyPress(sym, mod, repeat);
  // Set anew on each press, so a flag left by a press that sent no text ends here.
  dropText_ = routed.press.ownsText;
  if (routed.press.key.kind != HostKey::Kind::None) keys_.Push(routed.press.key);
  return routed.action;
}

void WindowKeyboard::Text(const char* text) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  std::array<HostKey, SDL_TEXTINPUTEVENT_TEXT_SIZE> typed{};
  const std::size_t count = KeysFromText(text, typed);
  for (std::size_t i = 0; i < count; ++i) keys_.Push(typed[i]);
}

}  // namespace morvetha

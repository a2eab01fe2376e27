#include "host/sdl/window_keyboard.h"

#include <SDL_events.h>

#include "host/sdl/key_mapping.h"

namespace morvetha {

WindowAction WindowKeyboard::Press(SDL_Keycode sym, std::uint16_t mod, bool repeat) {
  const RoutedPress routed = RouteKeyPress(sym, mod, repeat);
  drop_text_ = routed.press.ownsText;
  if (routed.press.key.kind != HostKey::Kind::None) Push(routed.press.key);
  return routed.action;
}

void WindowKeyboard::Text(const char* text) {
  if (drop_text_) {
    drop_text_ = false;
    return;
  }
  std::array<HostKey, SDL_TEXTINPUTEVENT_TEXT_SIZE> typed{};
  const std::size_t count = KeysFromText(text, typed);
  for (std::size_t i = 0; i < count; ++i) Push(typed[i]);
}

HostKey WindowKeyboard::Take() {
  if (count_ == 0) return {};
  const HostKey key = keys_[first_];
  first_ = (first_ + 1) % kBufferSize;
  --count_;
  return key;
}

void WindowKeyboard::Clear() {
  first_ = 0;
  count_ = 0;
}

void WindowKeyboard::Push(HostKey key) {
  if (count_ == kBufferSize) return;
  keys_[(first_ + count_) % kBufferSize] = key;
  ++count_;
}

}  // namespace morvetha

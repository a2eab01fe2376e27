/*
 * Sorts each browser key press into an action for the page, one queued key, or the keys its text
 * types, tried in that order.
 */
#include "host/web/page_keyboard.h"

#include <array>

#include "host/keys/typed_text.h"
#include "host/web/browser_keys.h"

namespace morvetha {

PagePress PageKeyboard::Press(const BrowserKeyEvent& event) {
  // A held key of the page's own is still the page's, though it acts once.
  const RoutedPress routed = RoutePress(BrowserPressedKey(event.key, event.code),
                                        BrowserModifiers(event.shift, event.ctrl, event.alt, event.alt_graph),
                                        false);
  if (routed.action != WindowAction::None) return {event.repeat ? WindowAction::None : routed.action, true};
  if (routed.press.key.kind != HostKey::Kind::None) {
    keys_.Push(routed.press.key);
    return {WindowAction::None, true};
  }
  // Without the name test, "Shift" would be typed as five letters.
  if (routed.press.ownsText || IsKeyName(event.key)) return {WindowAction::None, false};
  std::array<HostKey, 4> typed{};
  const std::size_t count = KeysFromText(event.key, typed);
  for (std::size_t i = 0; i < count; ++i) keys_.Push(typed[i]);
  // Text that gives no key leaves the press to the browser.
  return {WindowAction::None, count > 0};
}

}  // namespace morvetha

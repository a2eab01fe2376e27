/*
 * Tests a press for a window action before the PC key tables see it, and consults MapPress only
 * when there is none.
 */
#include "host/keys/window_keys.h"

namespace morvetha {
namespace {

WindowAction WindowActionOf(NamedKey named, KeyModifiers held) {
  switch (named) {
    case NamedKey::Enter:
    case NamedKey::KeypadEnter:
      return held.alt ? WindowAction::ToggleFullScreen : WindowAction::None;
    case NamedKey::F11:
      return WindowAction::ToggleFourThree;
    case NamedKey::PrintScreen:
    case NamedKey::SysRq:
      return WindowAction::WriteScreenshot;
    default:
      return WindowAction::None;
  }
}

}  // namespace

RoutedPress RoutePress(PressedKey pressed, KeyModifiers held, bool repeat) {
  const WindowAction action = WindowActionOf(pressed.named, held);
  if (action == WindowAction::None) return {action, MapPress(pressed, held)};
  // A repeat loses its action but still gives no key and owns its text. Sent on to MapPress
  // instead, a held Alt-Enter would reach the editor as an extended key.
  return {repeat ? WindowAction::None : action, {HostKey{}, true}};
}

}  // namespace morvetha

/*
 * Checks RouteKeyPress on single presses: whether the window acts, what key the editor gets, and
 * whether the press claims the text that may follow. Each row is one independent call, with the
 * repeat flag passed in, so no order of events is involved here.
 */
#include "host/sdl/window_keys.h"

#include <gtest/gtest.h>

namespace morvetha {
namespace {

using Kind = HostKey::Kind;
using Action = WindowAction;

struct RouteCase {
  const char* name;
  SDL_Keycode sym;
  std::uint16_t mod;
  bool repeat;
  Action action;
  Kind kind;  // what the editor gets
  // Zero when kind is None, and checked in that case too.
  int code;
  // True when text following the press belongs to it and must not be typed as well.
  bool ownsText;
};

TEST(WindowKeys, TheWindowKeepsItsKeysAndPassesTheRest) {
  // A held window key gives neither an action nor a key: it is swallowed, not handed on to the
  // editor. Right Alt counts as Alt, but together with KMOD_MODE it is AltGr and does not, so
  // AltGr-Enter gives 13 like plain Enter. The letter row is the one that leaves its text
  // unclaimed: the press gives no key, and claiming the text would lose the letter.
  const RouteCase cases[] = {
      {"Alt-Enter", SDLK_RETURN, KMOD_LALT, false, Action::ToggleFullScreen, Kind::None, 0, true},
      {"right Alt-Enter", SDLK_RETURN, KMOD_RALT, false, Action::ToggleFullScreen, Kind::None, 0, true},
      {"Alt-keypad Enter", SDLK_KP_ENTER, KMOD_LALT, false, Action::ToggleFullScreen, Kind::None, 0, true},
      {"Alt-Shift-Enter", SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT, false, Action::ToggleFullScreen, Kind::None, 0,
       true},
      {"held Alt-Enter toggles once", SDLK_RETURN, KMOD_LALT, true, Action::None, Kind::None, 0, true},
      {"Enter reaches the editor", SDLK_RETURN, KMOD_NONE, false, Action::None, Kind::Character, 13, true},
      {"held Enter repeats", SDLK_RETURN, KMOD_NONE, true, Action::None, Kind::Character, 13, true},
      {"Ctrl-Enter reaches the editor", SDLK_RETURN, KMOD_LCTRL, false, Action::None, Kind::Character, 10, true},
      {"AltGr-Enter is Enter", SDLK_RETURN, KMOD_RALT | KMOD_MODE, false, Action::None, Kind::Character, 13,
       true},
      {"F11", SDLK_F11, KMOD_NONE, false, Action::ToggleFourThree, Kind::None, 0, true},
      {"Shift-F11", SDLK_F11, KMOD_LSHIFT, false, Action::ToggleFourThree, Kind::None, 0, true},
      {"Alt-F11", SDLK_F11, KMOD_LALT, false, Action::ToggleFourThree, Kind::None, 0, true},
      {"held F11 toggles once", SDLK_F11, KMOD_NONE, true, Action::None, Kind::None, 0, true},
      {"F12 reaches the editor", SDLK_F12, KMOD_NONE, false, Action::None, Kind::Extended, 134, true},
      {"F10 reaches the editor", SDLK_F10, KMOD_NONE, false, Action::None, Kind::Extended, 68, true},
      {"PrintScreen", SDLK_PRINTSCREEN, KMOD_NONE, false, Action::WriteScreenshot, Kind::None, 0, true},
      {"Alt-PrintScreen", SDLK_PRINTSCREEN, KMOD_LALT, false, Action::WriteScreenshot, Kind::None, 0, true},
      {"SysRq", SDLK_SYSREQ, KMOD_LALT, false, Action::WriteScreenshot, Kind::None, 0, true},
      {"held PrintScreen writes one picture", SDLK_PRINTSCREEN, KMOD_NONE, true, Action::None, Kind::None, 0,
       true},
      {"Alt-S reaches the editor", SDLK_s, KMOD_LALT, false, Action::None, Kind::Extended, 31, true},
      {"Ctrl-C reaches the editor", SDLK_c, KMOD_LCTRL, false, Action::None, Kind::Character, 3, true},
      {"a letter comes as text", SDLK_a, KMOD_NONE, false, Action::None, Kind::None, 0, false},
  };
  for (const RouteCase& c : cases) {
    const RoutedPress routed = RouteKeyPress(c.sym, c.mod, c.repeat);
    // The four results are checked separately, so a failing row shows which part of the routing
    // went wrong.
    EXPECT_EQ(routed.action, c.action) << c.name;
    EXPECT_EQ(routed.press.key.kind, c.kind) << c.name;
    EXPECT_EQ(routed.press.key.code, c.code) << c.name;
    EXPECT_EQ(routed.press.ownsText, c.ownsText) << c.name;
  }
}

}  // namespace
}  // namespace morvetha

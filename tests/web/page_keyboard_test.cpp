/*
 * Tests PageKeyboard, which turns a browser's key events into the HostKeys the editor reads, by
 * feeding it made-up events and emptying its queue. The first test runs each keystroke through
 * WindowKeyboard as well and takes that host's keys as the expected result; the second covers
 * presses that give the editor no key. Both use a new keyboard for each case, while the last test
 * keeps one throughout to see what piles up.
 */
#include "host/web/page_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sdl/window_keyboard.h"

namespace morvetha {
namespace {

using Kind = HostKey::Kind;
using Action = WindowAction;

struct Held {
  bool shift = false, ctrl = false, alt = false, alt_graph = false;
};

// The braces fill BrowserKeyEvent by position, so the order must follow its fields; two swapped
// flags would still compile. `key` is what the press means under layout and Shift, `code` the
// place on the keyboard: "!" and "Digit1" for Shift-1.
BrowserKeyEvent Event(const char* key, const char* code, Held held = {}, bool repeat = false) {
  return {key, code, held.shift, held.ctrl, held.alt, held.alt_graph, repeat};
}

// The keys one press gives, and what the page does with the press.
struct Outcome {
  std::vector<HostKey> keys;
  PagePress press;
};

// A new keyboard for each event keeps keys of one case out of the next. Reading after the press
// collects all that this event queued, in order.
Outcome PressOnce(const BrowserKeyEvent& event) {
  PageKeyboard keyboard;
  Outcome outcome{{}, keyboard.Press(event)};
  while (keyboard.HasKey()) outcome.keys.push_back(keyboard.Take());
  return outcome;
}

// The same key struck in the window: its press, then the text the window
// sends with it.
std::vector<HostKey> StrikeInWindow(SDL_Keycode sym, std::uint16_t mod, const char* text) {
  WindowKeyboard keyboard;
  (void)keyboard.Press(sym, mod, false);
  // A null text stands for a press that sends no text event, as with F1 or Ctrl-C.
  if (text != nullptr) keyboard.Text(text);
  keyboard.Release();
  // Read only after all three calls, so a key counts whichever of them queued it.
  std::vector<HostKey> keys;
  while (keyboard.HasKey()) keys.push_back(keyboard.Take());
  return keys;
}

// One keystroke told twice: `key`, `code` and `held` as the browser reports it, `sym`, `mod` and
// `window_text` as SDL does. No expected key is written down, so both halves must describe the
// same stroke.
struct SameKeyCase {
  const char* name;
  const char* key;
  const char* code;
  Held held;
  SDL_Keycode sym;
  std::uint16_t mod;
  const char* window_text;  // what the window sends as text with the press
};

TEST(PageKeyboard, EveryPressGivesTheKeysTheWindowGives) {
  const SameKeyCase cases[] = {
      {"F1", "F1", "F1", {}, SDLK_F1, KMOD_NONE, nullptr},
      {"F10", "F10", "F10", {}, SDLK_F10, KMOD_NONE, nullptr},
      {"F12", "F12", "F12", {}, SDLK_F12, KMOD_NONE, nullptr},
      {"Shift-F2", "F2", "F2", {.shift = true}, SDLK_F2, KMOD_LSHIFT, nullptr},
      {"Up", "ArrowUp", "ArrowUp", {}, SDLK_UP, KMOD_NONE, nullptr},
      {"Down", "ArrowDown", "ArrowDown", {}, SDLK_DOWN, KMOD_NONE, nullptr},
      {"Left", "ArrowLeft", "ArrowLeft", {}, SDLK_LEFT, KMOD_NONE, nullptr},
      {"Ctrl-Right", "ArrowRight", "ArrowRight", {.ctrl = true}, SDLK_RIGHT, KMOD_LCTRL, nullptr},
      {"Home", "Home", "Home", {}, SDLK_HOME, KMOD_NONE, nullptr},
      {"End", "End", "End", {}, SDLK_END, KMOD_NONE, nullptr},
      {"PgUp", "PageUp", "PageUp", {}, SDLK_PAGEUP, KMOD_NONE, nullptr},
      {"PgDn", "PageDown", "PageDown", {}, SDLK_PAGEDOWN, KMOD_NONE, nullptr},
      {"keypad 8 without Num Lock", "ArrowUp", "Numpad8", {}, SDLK_KP_8, KMOD_NONE, nullptr},
      {"keypad 8 with Num Lock", "8", "Numpad8", {}, SDLK_KP_8, KMOD_NUM, "8"},
      {"Enter", "Enter", "Enter", {}, SDLK_RETURN, KMOD_NONE, nullptr},
      {"Ctrl-Enter", "Enter", "Enter", {.ctrl = true}, SDLK_RETURN, KMOD_LCTRL, nullptr},
      {"keypad Enter", "Enter", "NumpadEnter", {}, SDLK_KP_ENTER, KMOD_NONE, nullptr},
      {"Esc", "Escape", "Escape", {}, SDLK_ESCAPE, KMOD_NONE, nullptr},
      {"Backspace", "Backspace", "Backspace", {}, SDLK_BACKSPACE, KMOD_NONE, nullptr},
      {"Shift-Tab", "Tab", "Tab", {.shift = true}, SDLK_TAB, KMOD_LSHIFT, nullptr},
      {"Alt-S", "s", "KeyS", {.alt = true}, SDLK_s, KMOD_LALT, "s"},
      {"Alt-Shift-S", "S", "KeyS", {.shift = true, .alt = true}, SDLK_s, KMOD_LALT | KMOD_LSHIFT, "S"},
      {"Ctrl-C", "c", "KeyC", {.ctrl = true}, SDLK_c, KMOD_LCTRL, nullptr},
      {"Ctrl-Shift-C", "C", "KeyC", {.shift = true, .ctrl = true}, SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, nullptr},
      {"Alt-1", "1", "Digit1", {.alt = true}, SDLK_1, KMOD_LALT, "1"},
      {"Alt-Shift-1 goes by the key", "!", "Digit1", {.shift = true, .alt = true}, SDLK_1,
       KMOD_LALT | KMOD_LSHIFT, "!"},
      {"Ctrl-@", "@", "Digit2", {.shift = true, .ctrl = true}, SDLK_2, KMOD_LCTRL | KMOD_LSHIFT, nullptr},
      {"Ctrl-minus", "-", "Minus", {.ctrl = true}, SDLK_MINUS, KMOD_LCTRL, nullptr},
      {"Ctrl-semicolon gives nothing", ";", "Semicolon", {.ctrl = true}, SDLK_SEMICOLON, KMOD_LCTRL, nullptr},
      {"a letter of another layout", "q", "KeyA", {.ctrl = true}, SDLK_q, KMOD_LCTRL, nullptr},
      {"a typed letter", "a", "KeyA", {}, SDLK_a, KMOD_NONE, "a"},
      {"a typed capital", "A", "KeyA", {.shift = true}, SDLK_a, KMOD_LSHIFT, "A"},
      {"a typed semicolon acts as F1", ";", "Semicolon", {}, SDLK_SEMICOLON, KMOD_NONE, ";"},
      {"a typed @", "@", "Digit2", {.shift = true}, SDLK_2, KMOD_LSHIFT, "@"},
      {"a typed blank", " ", "Space", {}, SDLK_SPACE, KMOD_NONE, " "},
      {"an accented letter", "\xC3\xA9", "Digit2", {}, SDLK_2, KMOD_NONE, "\xC3\xA9"},
      {"AltGr-q types @", "@", "KeyQ", {.ctrl = true, .alt = true, .alt_graph = true}, SDLK_q,
       KMOD_RALT | KMOD_MODE, "@"},
      {"the euro sign is not in CP437", "\xE2\x82\xAC", "KeyE", {.alt_graph = true}, SDLK_e, KMOD_MODE,
       "\xE2\x82\xAC"},
  };
  for (const SameKeyCase& c : cases) {
    const Outcome page = PressOnce(Event(c.key, c.code, c.held));
    const std::vector<HostKey> window = StrikeInWindow(c.sym, c.mod, c.window_text);
    // ASSERT ends the test here, since the loop below indexes page.keys up to the window's count.
    // Two empty lists pass too; then the loop checks nothing and `taken` must be false.
    ASSERT_EQ(page.keys.size(), window.size()) << c.name;
    for (std::size_t i = 0; i < window.size(); ++i) {
      // Kind and code are both needed, as one number can be two keys: 61 is F3 as an extended code
      // but '=' as a character.
      EXPECT_EQ(page.keys[i].kind, window[i].kind) << c.name;
      EXPECT_EQ(page.keys[i].code, window[i].code) << c.name;
    }
    EXPECT_EQ(page.press.action, Action::None) << c.name;
    // Whatever reaches the editor is kept from the browser.
    EXPECT_EQ(page.press.taken, !page.keys.empty()) << c.name;
  }
}

// `action` and `taken` are checked apart because a press can be kept from the browser and still
// ask for nothing: PrintScreen gives WriteScreenshot and its repeat gives None, yet both are
// taken.
struct PageCase {
  const char* name;
  BrowserKeyEvent event;
  Action action;
  bool taken;
};

TEST(PageKeyboard, ThePageKeepsTheWindowsKeysAndLeavesTheBrowserTheRest) {
  const PageCase cases[] = {
      {"PrintScreen", Event("PrintScreen", "PrintScreen"), Action::WriteScreenshot, true},
      {"held PrintScreen writes one picture", Event("PrintScreen", "PrintScreen", {}, true), Action::None, true},
      {"F11", Event("F11", "F11"), Action::ToggleFourThree, true},
      {"Alt-Enter", Event("Enter", "Enter", {.alt = true}), Action::ToggleFullScreen, true},
      {"Alt-keypad Enter", Event("Enter", "NumpadEnter", {.alt = true}), Action::ToggleFullScreen, true},
      {"held Alt-Enter", Event("Enter", "Enter", {.alt = true}, true), Action::None, true},
      {"Shift alone", Event("Shift", "ShiftLeft", {.shift = true}), Action::None, false},
      {"a dead key", Event("Dead", "BracketLeft"), Action::None, false},
      {"F13", Event("F13", "F13"), Action::None, false},
      {"Ctrl-plus zooms the page", Event("+", "Equal", {.shift = true, .ctrl = true}), Action::None, false},
  };
  for (const PageCase& c : cases) {
    const Outcome outcome = PressOnce(c.event);
    EXPECT_EQ(outcome.press.action, c.action) << c.name;
    EXPECT_EQ(outcome.press.taken, c.taken) << c.name;
    // Even a taken press must queue nothing here, so `taken` alone does not mean that the editor
    // gets a key.
    EXPECT_TRUE(outcome.keys.empty()) << c.name;
  }
}

TEST(PageKeyboard, KeysWaitInOrderAndAFullBufferDropsNewOnes) {
  PageKeyboard keyboard;
  (void)keyboard.Press(Event("F3", "F3"));
  (void)keyboard.Press(Event("F3", "F3", {}, true));  // held: it repeats
  (void)keyboard.Press(Event("x", "KeyX"));
  (void)keyboard.Press(Event("c", "KeyC", {.ctrl = true}));
  // The presses come back oldest first: F3 is scan code 61, its repeat queues a second 61, and
  // Ctrl-C is control character 3.
  EXPECT_EQ(keyboard.Take().code, 61);
  EXPECT_EQ(keyboard.Take().code, 61);
  EXPECT_EQ(keyboard.Take().code, 'x');
  EXPECT_EQ(keyboard.Take().code, 3);
  // The four keys are used up, so this Take finds an empty queue.
  EXPECT_EQ(keyboard.Take().kind, Kind::None);

  // The queue is empty at this point, so the first kSize presses fill it and the last five find it
  // full.
  for (int i = 0; i < KeyBuffer::kSize + 5; ++i) (void)keyboard.Press(Event("a", "KeyA"));
  int taken = 0;
  while (keyboard.HasKey()) taken += keyboard.Take().code == 'a' ? 1 : 0;
  EXPECT_EQ(taken, KeyBuffer::kSize);
  (void)keyboard.Press(Event("b", "KeyB"));
  // The loop above emptied the buffer, so b found room and Clear has a key to remove.
  keyboard.Clear();
  EXPECT_FALSE(keyboard.HasKey());
}

}  // namespace
}  // namespace morvetha

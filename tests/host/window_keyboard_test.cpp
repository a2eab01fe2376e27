/*
 * Plays window events into a WindowKeyboard and checks which keys are left for the editor and
 * which actions the window keeps for itself. Small builders make the presses, texts and releases;
 * Feed plays them in order and then drains the keyboard, and Describe turns the keys into text for
 * comparing. The keyboard carries state from one event to the next, since a press can claim the
 * text that follows it, so the order of events matters. The last test hands the resulting keys to
 * the editor itself, run on an in-memory host.
 */
#include "host/sdl/window_keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using Kind = HostKey::Kind;
using Action = WindowAction;

// One event as the window reports it.
struct WindowEvent {
  // Decides which fields count: Feed reads sym, mod and repeat for a press, text for a text event,
  // and none of them for a release.
  enum class Type { Press, Release, Text } type;
  SDL_Keycode sym = SDLK_UNKNOWN;
  std::uint16_t mod = KMOD_NONE;
  bool repeat = false;
  std::string text;
};

WindowEvent Press(SDL_Keycode sym, std::uint16_t mod = KMOD_NONE) {
  return {WindowEvent::Type::Press, sym, mod, false, {}};
}
WindowEvent Held(SDL_Keycode sym) { return {WindowEvent::Type::Press, sym, KMOD_NONE, true, {}}; }
WindowEvent Release() { return {WindowEvent::Type::Release, SDLK_UNKNOWN, KMOD_NONE, false, {}}; }
WindowEvent Text(std::string text) { return {WindowEvent::Type::Text, SDLK_UNKNOWN, KMOD_NONE, false, text}; }

// A key struck and let go: the press, its text when it types one, the
// release.
void Strike(std::vector<WindowEvent>& events, SDL_Keycode sym, std::uint16_t mod = KMOD_NONE,
            const char* text = nullptr) {
  events.push_back(Press(sym, mod));
  // The text has to come before the release, which ends the dropping of text: after it, the "s" of
  // Alt-S would count as a typed letter.
  if (text != nullptr) events.push_back(Text(text));
  events.push_back(Release());
}

// Typed characters, each struck on its own.
void Type(std::vector<WindowEvent>& events, const std::string& text) {
  // The key symbol is unknown, so the character must come from the text event. The string is cut
  // into bytes: "ab" gives six events, and a character of several bytes would be split.
  for (char c : text) Strike(events, SDLK_UNKNOWN, KMOD_NONE, std::string(1, c).c_str());
}

struct Outcome {
  std::vector<HostKey> keys;
  std::vector<Action> actions;
};

// Keys are taken out after the last event, so a sequence has to fit the keyboard's buffer or its
// last keys are lost. Actions are noted as they occur, so the outcome does not tell how keys and
// actions were interleaved.
Outcome Feed(WindowKeyboard& keyboard, const std::vector<WindowEvent>& events) {
  Outcome outcome;
  for (const WindowEvent& event : events) {
    switch (event.type) {
      case WindowEvent::Type::Press:
        if (const Action action = keyboard.Press(event.sym, event.mod, event.repeat); action != Action::None) {
          outcome.actions.push_back(action);
        }
        break;
      case WindowEvent::Type::Release:
        keyboard.Release();
        break;
      case WindowEvent::Type::Text:
        keyboard.Text(event.text.c_str());
        break;
    }
  }
  while (keyboard.HasKey()) outcome.keys.push_back(keyboard.Take());
  return outcome;
}

// X(75) followed by C('a') gives "x75 c97 ", so one string comparison covers kind, code, order and
// number of keys, and a failure prints both lists legibly.
std::string Describe(const std::vector<HostKey>& keys) {
  std::string text;
  for (const HostKey& key : keys) {
    text += key.kind == Kind::Extended ? "x" : key.kind == Kind::Character ? "c" : "?";
    text += std::to_string(key.code) + " ";
  }
  return text;
}

HostKey C(int code) { return {Kind::Character, static_cast<std::uint8_t>(code)}; }
HostKey X(int code) { return {Kind::Extended, static_cast<std::uint8_t>(code)}; }

struct SequenceCase {
  const char* name;
  std::vector<WindowEvent> events;
  std::vector<HostKey> keys;
  std::vector<Action> actions;
};

TEST(WindowKeyboard, EventsGiveThePcKeysInOrderAndTheWindowItsActions) {
  // In the third case Alt-S gives extended key 31 and claims the next text, so "s" vanishes; the
  // claim is then spent, and "t" arrives as a character.
  const SequenceCase cases[] = {
      {"typed text", {Text("ab"), Text("c")}, {C('a'), C('b'), C('c')}, {}},
      {"Alt-S drops its own text", {Press(SDLK_s, KMOD_LALT), Text("s"), Release()}, {X(31)}, {}},
      {"only the text right after a press is dropped",
       {Press(SDLK_s, KMOD_LALT), Text("s"), Text("t")}, {X(31), C('t')}, {}},
      {"a release ends the dropping", {Press(SDLK_F1), Release(), Text("a")}, {X(59), C('a')}, {}},
      {"a plain press ends the dropping", {Press(SDLK_F1), Press(SDLK_a), Text("a")}, {X(59), C('a')}, {}},
      {"Alt-Enter is the window's, with any text after it",
       {Text("a"), Press(SDLK_RETURN, KMOD_LALT), Text("\r"), Release(), Text("b")},
       {C('a'), C('b')},
       {Action::ToggleFullScreen}},
      {"Enter alone is the editor's", {Press(SDLK_RETURN), Release()}, {C(13)}, {}},
      {"F11 twice: on and off", {Press(SDLK_F11), Release(), Press(SDLK_F11), Release()}, {},
       {Action::ToggleFourThree, Action::ToggleFourThree}},
      {"F11 held: once", {Press(SDLK_F11), Held(SDLK_F11), Held(SDLK_F11), Release()}, {},
       {Action::ToggleFourThree}},
      {"PrintScreen among the arrows",
       {Press(SDLK_LEFT), Release(), Press(SDLK_PRINTSCREEN), Release(), Press(SDLK_RIGHT), Release()},
       {X(75), X(77)},
       {Action::WriteScreenshot}},
      {"a held arrow repeats", {Press(SDLK_DOWN), Held(SDLK_DOWN), Release()}, {X(80), X(80)}, {}},
  };
  for (const SequenceCase& c : cases) {
    // A new keyboard for each case, so that no pending key or claim on text carries over into the
    // next.
    WindowKeyboard keyboard;
    const Outcome outcome = Feed(keyboard, c.events);
    EXPECT_EQ(Describe(outcome.keys), Describe(c.keys)) << c.name;
    EXPECT_EQ(outcome.actions, c.actions) << c.name;
  }
}

TEST(WindowKeyboard, AFullBufferDropsNewKeysAndClearEmptiesIt) {
  WindowKeyboard keyboard;
  for (int i = 0; i < WindowKeyboard::kBufferSize; ++i) keyboard.Text("a");
  // One key too many: had it replaced an older key, the loop below would meet a 'b'.
  keyboard.Text("b");
  int taken = 0;
  // Taking from an empty keyboard gives a key of kind None, which ends the loop.
  for (HostKey key = keyboard.Take(); key.kind != Kind::None; key = keyboard.Take()) {
    EXPECT_EQ(key.code, 'a');
    ++taken;
  }
  EXPECT_EQ(taken, WindowKeyboard::kBufferSize);
  keyboard.Text("cd");
  keyboard.Clear();
  EXPECT_FALSE(keyboard.HasKey());
  // The cleared buffer must accept keys again, and 'e' must come first, with no trace of "cd".
  keyboard.Text("e");
  EXPECT_EQ(keyboard.Take().code, 'e');
}

// A whole session typed at the window, the window's keys in the midst of
// it, its keys then run by the editor in the in-memory host. The window's
// keys must leave the editor exactly the keys of the same session without
// them: at the stop report, which any key ends, they are pressed last of
// all, so a leak would end the editor before the final "x".
TEST(WindowKeyboard, TheWindowsKeysNeverReachTheEditor) {
  testing::ScratchFolder folder;
  testing::WriteLibrary(folder.path(),
                        {{{0, 0}, {5, 5}}, {{-3, 2}, {4, -1}, {-64, 0}, {1, 1}}, {{2, 2}, {-2, -2}}});

  // Builds the same session with or without the window's keys; both runs need the same font name,
  // or their typed keys would differ.
  const auto session = [&](bool with_window_keys, const std::string& font_name) {
    // The window's keys as a user might strike them between the editor's.
    const auto window_keys = [&](std::vector<WindowEvent>& events) {
      if (!with_window_keys) return;
      Strike(events, SDLK_RETURN, KMOD_LALT);
      events.push_back(Press(SDLK_F11));
      events.push_back(Held(SDLK_F11));
      events.push_back(Release());
      Strike(events, SDLK_PRINTSCREEN);
      Strike(events, SDLK_KP_ENTER, KMOD_RALT);
    };
    std::vector<WindowEvent> events;
    Type(events, folder.Directory());
    Strike(events, SDLK_RETURN);
    Strike(events, SDLK_F1);
    window_keys(events);
    Strike(events, SDLK_F2);
    // Carries its text as a real window would send it; if that "s" were kept, it would land in
    // front of the file name typed next.
    Strike(events, SDLK_s, KMOD_LALT, "s");
    window_keys(events);
    Type(events, (folder.path() / font_name).string());
    Strike(events, SDLK_RETURN);
    Strike(events, SDLK_c, KMOD_LCTRL);
    window_keys(events);
    Type(events, "x");
    return events;
  };

  WindowKeyboard plain_keyboard;
  const Outcome plain = Feed(plain_keyboard, session(false, "font.fnt"));
  WindowKeyboard keyboard;
  const Outcome comforted = Feed(keyboard, session(true, "font.fnt"));
  EXPECT_TRUE(plain.actions.empty());
  // Three calls of window_keys with four actions each: Alt-Enter, F11, PrintScreen and Alt with
  // the keypad's Enter.
  EXPECT_EQ(comforted.actions.size(), 12u);  // F11 held down counts once
  // Stops the test here on a mismatch, so the editor is not run on a wrong script.
  ASSERT_EQ(Describe(comforted.keys), Describe(plain.keys));

  MemoryHost host;
  for (const HostKey& key : comforted.keys) {
    if (key.kind == Kind::Extended) {
      host.Press(key.code);
    } else {
      host.Char(key.code);
    }
  }
  const auto program = std::make_unique<Program>(host);
  EXPECT_EQ(RunProgram(*program), 0);
  EXPECT_TRUE(host.ScriptDone()) << "the editor ended before its last key";
  EXPECT_EQ(host.beeps, 0);
  // F1 and F2 put symbols 1 and 2 on the first two codes, 33 and 34, even though window keys were
  // struck between them.
  EXPECT_EQ(program->editor.AssignmentTable[33], 1);
  EXPECT_EQ(program->editor.AssignmentTable[34], 2);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "font.fnt"));
}

}  // namespace
}  // namespace morvetha

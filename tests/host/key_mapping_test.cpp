/*
 * Checks the two ways a key can arrive. MapKeyPress turns an SDL key and its modifiers into a PC
 * key at once, or leaves it to the text that SDL sends; KeysFromText turns such UTF-8 text into
 * CP437 characters. ownsText links the two, telling whether the press has already dealt with the
 * key, so that it need not count twice. Both are checked from tables, and a last test runs the
 * output array full.
 */
#include "host/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvetha {
namespace {

using Kind = HostKey::Kind;

struct PressCase {
  const char* name;
  SDL_Keycode sym;
  std::uint16_t mod;
  Kind kind;
  // Has a meaning only together with kind: 3 is Ctrl-C as a Character but Ctrl-2 as an Extended
  // key.
  int code;
  // False where the character is to come as text, as for a plain a or keypad 8 with Num Lock.
  // Ctrl-semicolon gives no key and is still true, so Kind::None alone does not mean that text
  // follows.
  bool ownsText;
};

// Shift changes F1 and Tab but not Up, and makes no difference to Alt-S or Ctrl-C. KMOD_RALT
// counts as Alt, while KMOD_MODE leaves the key to the text. A letter with Ctrl gives its place in
// the alphabet: c is 3, z is 26.
TEST(KeyMapping, KeyPressesGiveThePcKeys) {
  const PressCase cases[] = {
      {"F1", SDLK_F1, KMOD_NONE, Kind::Extended, 59, true},
      {"F5", SDLK_F5, KMOD_NONE, Kind::Extended, 63, true},
      {"F10", SDLK_F10, KMOD_NONE, Kind::Extended, 68, true},
      {"Shift-F1", SDLK_F1, KMOD_LSHIFT, Kind::Extended, 84, true},
      {"Alt-F10", SDLK_F10, KMOD_LALT, Kind::Extended, 113, true},
      {"Up", SDLK_UP, KMOD_NONE, Kind::Extended, 72, true},
      {"Down", SDLK_DOWN, KMOD_NONE, Kind::Extended, 80, true},
      {"Left", SDLK_LEFT, KMOD_NONE, Kind::Extended, 75, true},
      {"Right", SDLK_RIGHT, KMOD_NONE, Kind::Extended, 77, true},
      {"Home", SDLK_HOME, KMOD_NONE, Kind::Extended, 71, true},
      {"End", SDLK_END, KMOD_NONE, Kind::Extended, 79, true},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, Kind::Extended, 73, true},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, Kind::Extended, 81, true},
      {"Shift-Up is Up", SDLK_UP, KMOD_RSHIFT, Kind::Extended, 72, true},
      {"Ctrl-Right", SDLK_RIGHT, KMOD_LCTRL, Kind::Extended, 116, true},
      {"keypad 8 without Num Lock is Up", SDLK_KP_8, KMOD_NONE, Kind::Extended, 72, true},
      {"keypad 3 without Num Lock is PgDn", SDLK_KP_3, KMOD_NONE, Kind::Extended, 81, true},
      {"keypad 8 with Num Lock is typed", SDLK_KP_8, KMOD_NUM, Kind::None, 0, false},
      {"Alt-S", SDLK_s, KMOD_LALT, Kind::Extended, 31, true},
      {"right Alt-S", SDLK_s, KMOD_RALT, Kind::Extended, 31, true},
      {"Alt-Shift-S", SDLK_s, KMOD_LALT | KMOD_LSHIFT, Kind::Extended, 31, true},
      {"Alt-Q", SDLK_q, KMOD_LALT, Kind::Extended, 16, true},
      {"Alt-M", SDLK_m, KMOD_LALT, Kind::Extended, 50, true},
      {"Alt-1", SDLK_1, KMOD_LALT, Kind::Extended, 120, true},
      {"Ctrl-C", SDLK_c, KMOD_LCTRL, Kind::Character, 3, true},
      {"Ctrl-A", SDLK_a, KMOD_RCTRL, Kind::Character, 1, true},
      {"Ctrl-Z", SDLK_z, KMOD_LCTRL, Kind::Character, 26, true},
      {"Ctrl-Shift-C", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, Kind::Character, 3, true},
      {"Ctrl-2", SDLK_2, KMOD_LCTRL, Kind::Extended, 3, true},
      {"Ctrl-@", SDLK_2, KMOD_LCTRL | KMOD_LSHIFT, Kind::Extended, 3, true},
      {"Ctrl-minus is character 31", SDLK_MINUS, KMOD_LCTRL, Kind::Character, 31, true},
      {"Ctrl-semicolon gives nothing", SDLK_SEMICOLON, KMOD_LCTRL, Kind::None, 0, true},
      {"Enter", SDLK_RETURN, KMOD_NONE, Kind::Character, 13, true},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, Kind::Character, 13, true},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, Kind::Character, 27, true},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, Kind::Character, 8, true},
      {"Tab", SDLK_TAB, KMOD_NONE, Kind::Character, 9, true},
      {"Shift-Tab", SDLK_TAB, KMOD_LSHIFT, Kind::Extended, 15, true},
      {"a comes as text", SDLK_a, KMOD_NONE, Kind::None, 0, false},
      {"Shift-a comes as text", SDLK_a, KMOD_LSHIFT, Kind::None, 0, false},
      {"s with Caps Lock comes as text", SDLK_s, KMOD_CAPS, Kind::None, 0, false},
      {"AltGr-q types a character", SDLK_q, KMOD_MODE, Kind::None, 0, false},
  };
  for (const PressCase& c : cases) {
    const KeyPress press = MapKeyPress(c.sym, c.mod);
    EXPECT_EQ(press.key.kind, c.kind) << c.name;
    EXPECT_EQ(press.key.code, c.code) << c.name;
    EXPECT_EQ(press.ownsText, c.ownsText) << c.name;
  }
}

struct TextCase {
  const char* name;
  // UTF-8 bytes. Some literals are split before a b because a hex escape would take that letter as
  // one more digit.
  std::string text;
  std::vector<int> codes;
};

// Bytes that are not valid UTF-8 give no key, and reading goes on at the next character: after the
// cut-off E2 82 the x must still come out. C0 AF is an overlong slash, so the single 47 comes from
// the plain slash behind it; accepting both would give two. Characters with a CP437 code below 32
// are left out, as 1 and 3 would look like Ctrl-A and Ctrl-C.
TEST(KeyMapping, TypedTextGivesCp437Codes) {
  const TextCase cases[] = {
      {"ASCII", "aA;", {97, 65, 59}},
      {"blank and tilde", " ~", {32, 126}},
      {"accented letters", "\xC3\xA9\xC3\x87", {130, 128}},
      {"sharp s", "\xC3\x9F", {225}},
      {"beta typed for the sharp s", "\xCE\xB2", {225}},
      {"box drawing", "\xE2\x95\x94", {201}},
      {"the house", "\xE2\x8C\x82", {127}},
      {"no-break space", "\xC2\xA0", {255}},
      {"euro sign is not in CP437", "a\xE2\x82\xAC" "b", {97, 98}},
      {"the smiley of code 1 is not typed as Ctrl-A", "\xE2\x98\xBA", {}},
      {"the heart of code 3 is not typed as Ctrl-C", "\xE2\x99\xA5", {}},
      {"a control character", "\x03", {}},
      {"four-byte character", "\xF0\x9F\x98\x80z", {122}},
      {"lone continuation byte", "\x80x", {120}},
      {"overlong slash", "\xC0\xAF/", {47}},
      {"overlong three bytes", "\xE0\x80\xAF", {}},
      {"cut-off sequence before a letter", "\xE2\x82x", {120}},
      {"encoded surrogate", "\xED\xA0\x80y", {121}},
      {"impossible bytes", "a\xFF\xF5\x80" "b", {97, 98}},
  };
  for (const TextCase& c : cases) {
    std::array<HostKey, 32> keys{};
    const std::size_t count = KeysFromText(c.text.c_str(), keys);
    std::vector<int> codes;
    // Entries from count on hold no key, so they are not compared; text without a usable character
    // leaves codes empty.
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(keys[i].kind, Kind::Character) << c.name;
      codes.push_back(keys[i].code);
    }
    EXPECT_EQ(codes, c.codes) << c.name;
  }
}

// The array's size is the limit: a and b fill it, c is dropped, and the result counts keys stored,
// not characters read.
TEST(KeyMapping, TextStopsWhenTheKeysAreFull) {
  std::array<HostKey, 2> keys{};
  EXPECT_EQ(KeysFromText("abc", keys), 2u);
  EXPECT_EQ(keys[1].code, 'b');
}

}  // namespace
}  // namespace morvetha

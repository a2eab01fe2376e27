/*
 * Turns the browser's strings and flags for a key press into the forms the shared key tables take.
 * A press is matched by key name, then as a letter, then by place, and the first match wins. What
 * matches nothing gives an empty PressedKey, and IsKeyName helps the caller tell whether such a
 * press still carries text.
 */
#include "host/web/browser_keys.h"

#include <array>

namespace morvetha {
namespace {

struct BrowserNamedKey {
  std::string_view name;
  NamedKey key;
};

constexpr std::array kNamedKeys{
    BrowserNamedKey{"F1", NamedKey::F1},         BrowserNamedKey{"F2", NamedKey::F2},
    BrowserNamedKey{"F3", NamedKey::F3},         BrowserNamedKey{"F4", NamedKey::F4},
    BrowserNamedKey{"F5", NamedKey::F5},         BrowserNamedKey{"F6", NamedKey::F6},
    BrowserNamedKey{"F7", NamedKey::F7},         BrowserNamedKey{"F8", NamedKey::F8},
    BrowserNamedKey{"F9", NamedKey::F9},         BrowserNamedKey{"F10", NamedKey::F10},
    BrowserNamedKey{"F11", NamedKey::F11},       BrowserNamedKey{"F12", NamedKey::F12},
    BrowserNamedKey{"Home", NamedKey::Home},     BrowserNamedKey{"ArrowUp", NamedKey::Up},
    BrowserNamedKey{"PageUp", NamedKey::PageUp}, BrowserNamedKey{"ArrowLeft", NamedKey::Left},
    BrowserNamedKey{"ArrowRight", NamedKey::Right}, BrowserNamedKey{"End", NamedKey::End},
    BrowserNamedKey{"ArrowDown", NamedKey::Down},   BrowserNamedKey{"PageDown", NamedKey::PageDown},
    BrowserNamedKey{"Insert", NamedKey::Insert},    BrowserNamedKey{"Delete", NamedKey::Delete},
    BrowserNamedKey{"Enter", NamedKey::Enter},      BrowserNamedKey{"Escape", NamedKey::Escape},
    BrowserNamedKey{"Backspace", NamedKey::Backspace}, BrowserNamedKey{"Tab", NamedKey::Tab},
    BrowserNamedKey{"PrintScreen", NamedKey::PrintScreen},
};

// The character keys that are not letters, by their place.
struct KeyPlace {
  std::string_view code;
  char character;
};

constexpr std::array kKeyPlaces{
    KeyPlace{"Digit1", '1'},      KeyPlace{"Digit2", '2'},       KeyPlace{"Digit3", '3'},
    KeyPlace{"Digit4", '4'},      KeyPlace{"Digit5", '5'},       KeyPlace{"Digit6", '6'},
    KeyPlace{"Digit7", '7'},      KeyPlace{"Digit8", '8'},       KeyPlace{"Digit9", '9'},
    KeyPlace{"Digit0", '0'},      KeyPlace{"Minus", '-'},        KeyPlace{"Equal", '='},
    KeyPlace{"BracketLeft", '['}, KeyPlace{"BracketRight", ']'}, KeyPlace{"Backslash", '\\'},
    KeyPlace{"Semicolon", ';'},   KeyPlace{"Quote", '\''},       KeyPlace{"Backquote", '`'},
    KeyPlace{"Comma", ','},       KeyPlace{"Period", '.'},       KeyPlace{"Slash", '/'},
};

}  // namespace

PressedKey BrowserPressedKey(std::string_view key, std::string_view code) {
  // The keypad's Enter has the key name "Enter" too, so it must be tested before the table, which
  // would give the plain Enter.
  if (key == "Enter" && code == "NumpadEnter") return {NamedKey::KeypadEnter, 0};
  for (const BrowserNamedKey& named : kNamedKeys) {
    if (named.name == key) return {named.key, 0};
  }
  // Setting bit 0x20 lowers the letter ('A' 0x41 becomes 'a' 0x61), so Shift and Caps Lock make no
  // difference. Letters come before places: on a French layout key "m" has code "Semicolon" and
  // must give 'm', not ';'.
  if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'))) {
    return {NamedKey::None, static_cast<char>(key[0] | 0x20)};
  }
  // Shift with the 1 key on a US layout arrives as "!" and "Digit1", and gives '1'.
  for (const KeyPlace& place : kKeyPlaces) {
    if (place.code == code) return {NamedKey::None, place.character};
  }
  // Reached by keys whose place is not in the table: "7" from "Numpad7" gives '7'. A space gives
  // the empty result.
  if (key.size() == 1 && key[0] > ' ' && key[0] < 0x7F) return {NamedKey::None, key[0]};
  return {};
}

KeyModifiers BrowserModifiers(bool shift, bool ctrl, bool alt, bool alt_graph) {
  return {shift, ctrl && !alt_graph, alt && !alt_graph};
}

bool IsKeyName(std::string_view key) {
  // A single byte is a typed character. "é" is two bytes in UTF-8 and passes this test, but its
  // high bits rule it out below.
  if (key.size() < 2) return false;
  for (char c : key) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace morvetha

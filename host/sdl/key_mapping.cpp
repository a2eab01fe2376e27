/*
 * Turns SDL key codes and modifier bits into the key and modifier values that MapPress takes.
 * PressedKeyOf tries the named keys, then the keypad, then plain characters, and the first match
 * wins. ModifiersOf reduces SDL's bits to three flags, and MapKeyPress feeds both results to the
 * shared mapping.
 */
#include "host/sdl/key_mapping.h"

#include <array>

namespace morvetha {
namespace {

struct SdlNamedKey {
  SDL_Keycode sym;
  NamedKey key;
};

constexpr std::array kNamedKeys{
    SdlNamedKey{SDLK_F1, NamedKey::F1},         SdlNamedKey{SDLK_F2, NamedKey::F2},
    SdlNamedKey{SDLK_F3, NamedKey::F3},         SdlNamedKey{SDLK_F4, NamedKey::F4},
    SdlNamedKey{SDLK_F5, NamedKey::F5},         SdlNamedKey{SDLK_F6, NamedKey::F6},
    SdlNamedKey{SDLK_F7, NamedKey::F7},         SdlNamedKey{SDLK_F8, NamedKey::F8},
    SdlNamedKey{SDLK_F9, NamedKey::F9},         SdlNamedKey{SDLK_F10, NamedKey::F10},
    SdlNamedKey{SDLK_F11, NamedKey::F11},       SdlNamedKey{SDLK_F12, NamedKey::F12},
    SdlNamedKey{SDLK_HOME, NamedKey::Home},     SdlNamedKey{SDLK_UP, NamedKey::Up},
    SdlNamedKey{SDLK_PAGEUP, NamedKey::PageUp}, SdlNamedKey{SDLK_LEFT, NamedKey::Left},
    SdlNamedKey{SDLK_RIGHT, NamedKey::Right},   SdlNamedKey{SDLK_END, NamedKey::End},
    SdlNamedKey{SDLK_DOWN, NamedKey::Down},     SdlNamedKey{SDLK_PAGEDOWN, NamedKey::PageDown},
    SdlNamedKey{SDLK_INSERT, NamedKey::Insert}, SdlNamedKey{SDLK_DELETE, NamedKey::Delete},
    SdlNamedKey{SDLK_RETURN, NamedKey::Enter},  SdlNamedKey{SDLK_KP_ENTER, NamedKey::KeypadEnter},
    SdlNamedKey{SDLK_ESCAPE, NamedKey::Escape}, SdlNamedKey{SDLK_BACKSPACE, NamedKey::Backspace},
    SdlNamedKey{SDLK_TAB, NamedKey::Tab},       SdlNamedKey{SDLK_PRINTSCREEN, NamedKey::PrintScreen},
    SdlNamedKey{SDLK_SYSREQ, NamedKey::SysRq},
};

// The keypad's keys with Num Lock off.
constexpr std::array kKeypadKeys{
    SdlNamedKey{SDLK_KP_7, NamedKey::Home},   SdlNamedKey{SDLK_KP_8, NamedKey::Up},
    SdlNamedKey{SDLK_KP_9, NamedKey::PageUp}, SdlNamedKey{SDLK_KP_4, NamedKey::Left},
    SdlNamedKey{SDLK_KP_6, NamedKey::Right},  SdlNamedKey{SDLK_KP_1, NamedKey::End},
    SdlNamedKey{SDLK_KP_2, NamedKey::Down},   SdlNamedKey{SDLK_KP_3, NamedKey::PageDown},
    SdlNamedKey{SDLK_KP_0, NamedKey::Insert}, SdlNamedKey{SDLK_KP_PERIOD, NamedKey::Delete},
};

// NamedKey::None means not found, so no table entry may map to it.
template <std::size_t N>
NamedKey Find(const std::array<SdlNamedKey, N>& table, SDL_Keycode sym) {
  for (const SdlNamedKey& entry : table) {
    if (entry.sym == sym) return entry.key;
  }
  return NamedKey::None;
}

}  // namespace

// The order matters for the keypad: its Enter is in the first table and works whatever Num Lock
// says, while its digits and period count as cursor keys only with Num Lock off. With Num Lock on
// they fall through to the empty result, since their SDL codes lie far above 0x7F.
PressedKey PressedKeyOf(SDL_Keycode sym, std::uint16_t mod) {
  if (const NamedKey key = Find(kNamedKeys, sym); key != NamedKey::None) return {key, 0};
  if ((mod & KMOD_NUM) == 0) {
    if (const NamedKey key = Find(kKeypadKeys, sym); key != NamedKey::None) return {key, 0};
  }
  // Only printable ASCII other than the space passes, so the cast to char loses nothing: 0x61
  // becomes 'a'. Space and codes from 0x7F up give an empty key.
  if (sym > ' ' && sym < 0x7F) return {NamedKey::None, static_cast<char>(sym)};
  return {};
}

KeyModifiers ModifiersOf(std::uint16_t mod) {
  // AltGr (the mode key) types characters: they come as text.
  const bool alt_gr = (mod & KMOD_MODE) != 0;
  // AltGr clears Ctrl and Alt but leaves Shift: mode, Ctrl and Shift together give true, false,
  // false.
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0 && !alt_gr, (mod & KMOD_ALT) != 0 && !alt_gr};
}

KeyPress MapKeyPress(SDL_Keycode sym, std::uint16_t mod) { return MapPress(PressedKeyOf(sym, mod), ModifiersOf(mod)); }

}  // namespace morvetha

#include "host/sdl/key_mapping.h"

#include <array>

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace morvetha {
namespace {

// A key as the tables hold it: 1..255 a character, kExtended + n the
// extended key with scan code n, 0 nothing.
constexpr int kExtended = 0x100;
constexpr int X(int scan_code) { return kExtended + scan_code; }

constexpr HostKey ToHostKey(int entry) {
  if (entry == 0) return {};
  if (entry >= kExtended) return {HostKey::Kind::Extended, static_cast<std::uint8_t>(entry - kExtended)};
  return {HostKey::Kind::Character, static_cast<std::uint8_t>(entry)};
}

// Keys without a character, with what the PC gives for them alone, with
// Shift, with Ctrl and with Alt.
struct SpecialKey {
  SDL_Keycode sym;
  int plain, shift, ctrl, alt;
};

constexpr std::array kSpecialKeys{
    SpecialKey{SDLK_F1, X(scan::kF1), X(84), X(94), X(104)},
    SpecialKey{SDLK_F2, X(scan::kF1 + 1), X(85), X(95), X(105)},
    SpecialKey{SDLK_F3, X(scan::kF1 + 2), X(86), X(96), X(106)},
    SpecialKey{SDLK_F4, X(scan::kF1 + 3), X(87), X(97), X(107)},
    SpecialKey{SDLK_F5, X(scan::kF1 + 4), X(88), X(98), X(108)},
    SpecialKey{SDLK_F6, X(scan::kF1 + 5), X(89), X(99), X(109)},
    SpecialKey{SDLK_F7, X(scan::kF1 + 6), X(90), X(100), X(110)},
    SpecialKey{SDLK_F8, X(scan::kF1 + 7), X(91), X(101), X(111)},
    SpecialKey{SDLK_F9, X(scan::kF1 + 8), X(92), X(102), X(112)},
    SpecialKey{SDLK_F10, X(scan::kF10), X(93), X(103), X(113)},
    SpecialKey{SDLK_F11, X(133), X(135), X(137), X(139)},
    SpecialKey{SDLK_F12, X(134), X(136), X(138), X(140)},
    SpecialKey{SDLK_HOME, X(scan::kHome), X(scan::kHome), X(119), X(151)},
    SpecialKey{SDLK_UP, X(scan::kUp), X(scan::kUp), X(141), X(152)},
    SpecialKey{SDLK_PAGEUP, X(scan::kPgUp), X(scan::kPgUp), X(132), X(153)},
    SpecialKey{SDLK_LEFT, X(scan::kLeft), X(scan::kLeft), X(115), X(155)},
    SpecialKey{SDLK_RIGHT, X(scan::kRight), X(scan::kRight), X(116), X(157)},
    SpecialKey{SDLK_END, X(scan::kEnd), X(scan::kEnd), X(117), X(159)},
    SpecialKey{SDLK_DOWN, X(scan::kDown), X(scan::kDown), X(145), X(160)},
    SpecialKey{SDLK_PAGEDOWN, X(scan::kPgDn), X(scan::kPgDn), X(118), X(161)},
    SpecialKey{SDLK_INSERT, X(82), X(82), X(146), X(162)},
    SpecialKey{SDLK_DELETE, X(83), X(83), X(147), X(163)},
    SpecialKey{SDLK_RETURN, 13, 13, 10, X(28)},
    SpecialKey{SDLK_KP_ENTER, 13, 13, 10, X(166)},
    SpecialKey{SDLK_ESCAPE, 27, 27, 27, X(1)},
    SpecialKey{SDLK_BACKSPACE, 8, 8, 127, X(14)},
    SpecialKey{SDLK_TAB, 9, X(15), X(148), X(165)},
};

// The keypad's keys with Num Lock off are the cursor block's.
struct KeypadKey {
  SDL_Keycode keypad, cursor;
};

constexpr std::array kKeypadKeys{
    KeypadKey{SDLK_KP_7, SDLK_HOME},   KeypadKey{SDLK_KP_8, SDLK_UP},
    KeypadKey{SDLK_KP_9, SDLK_PAGEUP}, KeypadKey{SDLK_KP_4, SDLK_LEFT},
    KeypadKey{SDLK_KP_6, SDLK_RIGHT},  KeypadKey{SDLK_KP_1, SDLK_END},
    KeypadKey{SDLK_KP_2, SDLK_DOWN},   KeypadKey{SDLK_KP_3, SDLK_PAGEDOWN},
    KeypadKey{SDLK_KP_0, SDLK_INSERT}, KeypadKey{SDLK_KP_PERIOD, SDLK_DELETE},
};

// A character key with what Ctrl and Alt give with it on the PC; Alt gives
// the key's scan code (the digits and "-" "=" their own codes).
struct CharacterKey {
  SDL_Keycode sym;
  int ctrl, alt;
};

constexpr std::array kCharacterKeys{
    CharacterKey{SDLK_a, 1, X(30)},   CharacterKey{SDLK_b, 2, X(48)},
    CharacterKey{SDLK_c, 3, X(46)},   CharacterKey{SDLK_d, 4, X(32)},
    CharacterKey{SDLK_e, 5, X(18)},   CharacterKey{SDLK_f, 6, X(33)},
    CharacterKey{SDLK_g, 7, X(34)},   CharacterKey{SDLK_h, 8, X(35)},
    CharacterKey{SDLK_i, 9, X(23)},   CharacterKey{SDLK_j, 10, X(36)},
    CharacterKey{SDLK_k, 11, X(37)},  CharacterKey{SDLK_l, 12, X(38)},
    CharacterKey{SDLK_m, 13, X(50)},  CharacterKey{SDLK_n, 14, X(49)},
    CharacterKey{SDLK_o, 15, X(24)},  CharacterKey{SDLK_p, 16, X(25)},
    CharacterKey{SDLK_q, 17, X(16)},  CharacterKey{SDLK_r, 18, X(19)},
    CharacterKey{SDLK_s, 19, X(scan::kAltS)},  CharacterKey{SDLK_t, 20, X(20)},
    CharacterKey{SDLK_u, 21, X(22)},  CharacterKey{SDLK_v, 22, X(47)},
    CharacterKey{SDLK_w, 23, X(17)},  CharacterKey{SDLK_x, 24, X(45)},
    CharacterKey{SDLK_y, 25, X(21)},  CharacterKey{SDLK_z, 26, X(44)},
    CharacterKey{SDLK_1, 0, X(120)},  CharacterKey{SDLK_2, X(3), X(121)},
    CharacterKey{SDLK_3, 0, X(122)},  CharacterKey{SDLK_4, 0, X(123)},
    CharacterKey{SDLK_5, 0, X(124)},  CharacterKey{SDLK_6, 30, X(125)},
    CharacterKey{SDLK_7, 0, X(126)},  CharacterKey{SDLK_8, 0, X(127)},
    CharacterKey{SDLK_9, 0, X(128)},  CharacterKey{SDLK_0, 0, X(129)},
    CharacterKey{SDLK_MINUS, 31, X(130)}, CharacterKey{SDLK_EQUALS, 0, X(131)},
    CharacterKey{SDLK_LEFTBRACKET, 27, X(26)}, CharacterKey{SDLK_RIGHTBRACKET, 29, X(27)},
    CharacterKey{SDLK_BACKSLASH, 28, X(43)},   CharacterKey{SDLK_SEMICOLON, 0, X(39)},
    CharacterKey{SDLK_QUOTE, 0, X(40)},        CharacterKey{SDLK_BACKQUOTE, 0, X(41)},
    CharacterKey{SDLK_COMMA, 0, X(51)},        CharacterKey{SDLK_PERIOD, 0, X(52)},
    CharacterKey{SDLK_SLASH, 0, X(53)},        CharacterKey{SDLK_AT, X(3), 0},
};

// Look-alikes that keyboards type for some of those characters.
struct LookAlike {
  char32_t character;
  std::uint8_t code;
};

constexpr std::array kLookAlikes{
    LookAlike{0x03B2, 225},  // Greek beta for the sharp s
    LookAlike{0x03BC, 230},  // Greek mu for the micro sign
    LookAlike{0x2126, 234},  // the ohm sign for omega
};

template <typename Table>
auto Find(const Table& table, SDL_Keycode sym) -> const typename Table::value_type* {
  for (const auto& entry : table) {
    if (entry.sym == sym) return &entry;
  }
  return nullptr;
}

int SpecialEntry(const SpecialKey& key, bool shift, bool ctrl, bool alt) {
  if (alt) return key.alt;
  if (ctrl) return key.ctrl;
  return shift ? key.shift : key.plain;
}

}  // namespace

KeyPress MapKeyPress(SDL_Keycode sym, std::uint16_t mod) {
  // AltGr (the mode key) types characters: they come as text.
  const bool alt_gr = (mod & KMOD_MODE) != 0;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0 && !alt_gr;
  const bool alt = (mod & KMOD_ALT) != 0 && !alt_gr;
  if ((mod & KMOD_NUM) == 0) {
    for (const KeypadKey& key : kKeypadKeys) {
      if (key.keypad == sym) sym = key.cursor;
    }
  }
  int entry = 0;
  if (const SpecialKey* key = Find(kSpecialKeys, sym)) {
    entry = SpecialEntry(*key, shift, ctrl, alt);
  } else if (const CharacterKey* key = Find(kCharacterKeys, sym); key != nullptr && (ctrl || alt)) {
    entry = alt ? key->alt : key->ctrl;
  }
  return {ToHostKey(entry), entry != 0 || ctrl || alt};
}

std::uint8_t TypedCode(char32_t character) {
  // Codes 1 to 31 show symbols, but typed they would be control keys.
  if (const std::uint8_t code = Cp437FromUnicode(character); code >= 0x20) return code;
  for (const LookAlike& look_alike : kLookAlikes) {
    if (look_alike.character == character) return look_alike.code;
  }
  return 0;
}

std::size_t KeysFromText(const char* text, std::span<HostKey> keys) {
  std::size_t count = 0;
  const auto* byte = reinterpret_cast<const unsigned char*>(text);
  while (*byte != 0 && count < keys.size()) {
    // The sequence's length and the smallest character it may carry
    // (anything smaller is an overlong form).
    int length = 0;  // 0: a continuation byte or an impossible lead byte
    char32_t character = *byte;
    char32_t smallest = 0;
    if (*byte < 0x80) {
      length = 1;
    } else if (*byte >= 0xC2 && *byte < 0xE0) {
      length = 2, character = *byte & 0x1F, smallest = 0x80;
    } else if (*byte >= 0xE0 && *byte < 0xF0) {
      length = 3, character = *byte & 0x0F, smallest = 0x800;
    } else if (*byte >= 0xF0 && *byte < 0xF5) {
      length = 4, character = *byte & 0x07, smallest = 0x10000;
    }
    int taken = 1;
    for (; taken < length && (byte[taken] & 0xC0) == 0x80; ++taken) {
      character = (character << 6) | (byte[taken] & 0x3F);
    }
    byte += taken;
    if (length == 0 || taken < length || character < smallest || character > 0x10FFFF ||
        (character >= 0xD800 && character < 0xE000)) {
      continue;
    }
    if (const std::uint8_t code = TypedCode(character); code != 0) {
      keys[count++] = {HostKey::Kind::Character, code};
    }
  }
  return count;
}

}  // namespace morvetha

/*
 * Looks a press up in one of two tables, by named key or by character, with the held modifiers
 * choosing the column. Both lookups return a single integer that carries either a character or an
 * extended scan code, and ToHostKey splits it into kind and code. An entry of 0 means no key all
 * the way through, and MapPress also uses it to decide whether the press owns the text that
 * follows.
 */
#include "host/keys/pc_keys.h"

#include <array>

#include "platform/scan_codes.h"

namespace morvetha {
namespace {

// A key as the tables hold it: 1..255 a character, kExtended + n the
// extended key with scan code n, 0 nothing.
constexpr int kExtended = 0x100;
// The offset keeps the two ranges apart: X(30) is 286, an extended key, while a plain 30 is the
// control character.
constexpr int X(int scan_code) { return kExtended + scan_code; }

// The order of the tests matters: 0 must go first, or it would become a Character key with code 0.
// An entry of 340 gives Extended 84, and 13 gives Character 13.
constexpr HostKey ToHostKey(int entry) {
  if (entry == 0) return {};
  if (entry >= kExtended) return {HostKey::Kind::Extended, static_cast<std::uint8_t>(entry - kExtended)};
  return {HostKey::Kind::Character, static_cast<std::uint8_t>(entry)};
}

// Keys without a character, with what the PC gives for them alone, with
// Shift, with Ctrl and with Alt.
struct SpecialKey {
  NamedKey key;
  // Exactly one column is used per press, even when several modifiers are held.
  int plain, shift, ctrl, alt;
};

// The rows for F2 to F9 count up from scan::kF1, so they rely on those scan codes being
// consecutive. PrintScreen and SysRq have no row and therefore give no key. The lookup stops at
// the first match, so a second row for the same key would have no effect.
constexpr std::array kSpecialKeys{
    SpecialKey{NamedKey::F1, X(scan::kF1), X(84), X(94), X(104)},
    SpecialKey{NamedKey::F2, X(scan::kF1 + 1), X(85), X(95), X(105)},
    SpecialKey{NamedKey::F3, X(scan::kF1 + 2), X(86), X(96), X(106)},
    SpecialKey{NamedKey::F4, X(scan::kF1 + 3), X(87), X(97), X(107)},
    SpecialKey{NamedKey::F5, X(scan::kF1 + 4), X(88), X(98), X(108)},
    SpecialKey{NamedKey::F6, X(scan::kF1 + 5), X(89), X(99), X(109)},
    SpecialKey{NamedKey::F7, X(scan::kF1 + 6), X(90), X(100), X(110)},
    SpecialKey{NamedKey::F8, X(scan::kF1 + 7), X(91), X(101), X(111)},
    SpecialKey{NamedKey::F9, X(scan::kF1 + 8), X(92), X(102), X(112)},
    SpecialKey{NamedKey::F10, X(scan::kF10), X(93), X(103), X(113)},
    SpecialKey{NamedKey::F11, X(133), X(135), X(137), X(139)},
    SpecialKey{NamedKey::F12, X(134), X(136), X(138), X(140)},
    SpecialKey{NamedKey::Home, X(scan::kHome), X(scan::kHome), X(119), X(151)},
    SpecialKey{NamedKey::Up, X(scan::kUp), X(scan::kUp), X(141), X(152)},
    SpecialKey{NamedKey::PageUp, X(scan::kPgUp), X(scan::kPgUp), X(132), X(153)},
    SpecialKey{NamedKey::Left, X(scan::kLeft), X(scan::kLeft), X(115), X(155)},
    SpecialKey{NamedKey::Right, X(scan::kRight), X(scan::kRight), X(116), X(157)},
    SpecialKey{NamedKey::End, X(scan::kEnd), X(scan::kEnd), X(117), X(159)},
    SpecialKey{NamedKey::Down, X(scan::kDown), X(scan::kDown), X(145), X(160)},
    SpecialKey{NamedKey::PageDown, X(scan::kPgDn), X(scan::kPgDn), X(118), X(161)},
    SpecialKey{NamedKey::Insert, X(82), X(82), X(146), X(162)},
    SpecialKey{NamedKey::Delete, X(83), X(83), X(147), X(163)},
    SpecialKey{NamedKey::Enter, 13, 13, 10, X(28)},
    SpecialKey{NamedKey::KeypadEnter, 13, 13, 10, X(166)},
    SpecialKey{NamedKey::Escape, 27, 27, 27, X(1)},
    SpecialKey{NamedKey::Backspace, 8, 8, 127, X(14)},
    SpecialKey{NamedKey::Tab, 9, X(15), X(148), X(165)},
};

// A character key with what Ctrl and Alt give with it on the PC; Alt gives
// the key's scan code (the digits and "-" "=" their own codes).
struct CharacterKey {
  char character;
  // 0 where the combination gives no key, such as Ctrl with "1".
  int ctrl, alt;
};

// The letters give 1 to 26 with Ctrl, so Ctrl-M yields the same 13 as Enter and Ctrl-I the same 9
// as Tab. Characters are compared exactly, which is why a letter must be passed in lower case even
// when Shift is held. "@" has its own row with the same Ctrl entry as "2", but nothing for Alt.
constexpr std::array kCharacterKeys{
    CharacterKey{'a', 1, X(30)},   CharacterKey{'b', 2, X(48)},
    CharacterKey{'c', 3, X(46)},   CharacterKey{'d', 4, X(32)},
    CharacterKey{'e', 5, X(18)},   CharacterKey{'f', 6, X(33)},
    CharacterKey{'g', 7, X(34)},   CharacterKey{'h', 8, X(35)},
    CharacterKey{'i', 9, X(23)},   CharacterKey{'j', 10, X(36)},
    CharacterKey{'k', 11, X(37)},  CharacterKey{'l', 12, X(38)},
    CharacterKey{'m', 13, X(50)},  CharacterKey{'n', 14, X(49)},
    CharacterKey{'o', 15, X(24)},  CharacterKey{'p', 16, X(25)},
    CharacterKey{'q', 17, X(16)},  CharacterKey{'r', 18, X(19)},
    CharacterKey{'s', 19, X(scan::kAltS)},CharacterKey{'t', 20, X(20)},
    CharacterKey{'u', 21, X(22)},  CharacterKey{'v', 22, X(47)},
    CharacterKey{'w', 23, X(17)},  CharacterKey{'x', 24, X(45)},
    CharacterKey{'y', 25, X(21)},  CharacterKey{'z', 26, X(44)},
    CharacterKey{'1', 0, X(120)},  CharacterKey{'2', X(3), X(121)},
    CharacterKey{'3', 0, X(122)},  CharacterKey{'4', 0, X(123)},
    CharacterKey{'5', 0, X(124)},  CharacterKey{'6', 30, X(125)},
    CharacterKey{'7', 0, X(126)},  CharacterKey{'8', 0, X(127)},
    CharacterKey{'9', 0, X(128)},  CharacterKey{'0', 0, X(129)},
    CharacterKey{'-', 31, X(130)}, CharacterKey{'=', 0, X(131)},
    CharacterKey{'[', 27, X(26)},  CharacterKey{']', 29, X(27)},
    CharacterKey{'\\', 28, X(43)}, CharacterKey{';', 0, X(39)},
    CharacterKey{'\'', 0, X(40)},  CharacterKey{'`', 0, X(41)},
    CharacterKey{',', 0, X(51)},   CharacterKey{'.', 0, X(52)},
    CharacterKey{'/', 0, X(53)},   CharacterKey{'@', X(3), 0},
};

int SpecialEntry(NamedKey named, KeyModifiers held) {
  for (const SpecialKey& key : kSpecialKeys) {
    if (key.key != named) continue;
    // Alt outranks Ctrl, and Ctrl outranks Shift: F1 with all three held gives X(104), and Tab
    // with Ctrl and Shift gives X(148).
    if (held.alt) return key.alt;
    if (held.ctrl) return key.ctrl;
    return held.shift ? key.shift : key.plain;
  }
  return 0;
}

int CharacterEntry(char character, KeyModifiers held) {
  // Without Ctrl or Alt the character comes in as typed text, so an entry here would deliver it
  // twice. Shift alone does not count.
  if (!held.ctrl && !held.alt) return 0;
  for (const CharacterKey& key : kCharacterKeys) {
    if (key.character == character) return held.alt ? key.alt : key.ctrl;
  }
  return 0;
}

}  // namespace

KeyPress MapPress(PressedKey pressed, KeyModifiers held) {
  const int entry = pressed.named != NamedKey::None ? SpecialEntry(pressed.named, held)
                                                    : CharacterEntry(pressed.character, held);
  // The text is owned even when no key results: Ctrl-1 has entry 0, yet a "1" sent after it is
  // dropped. A plain "a" gives no key and owns nothing, so its text gets through.
  return {ToHostKey(entry), entry != 0 || held.ctrl || held.alt};
}

}  // namespace morvetha

#include "host/keys/typed_text.h"

#include <array>

#include "platform/cp437.h"

namespace morvetha {
namespace {

// Look-alikes that keyboards type for some of CP437's characters.
struct LookAlike {
  char32_t character;
  std::uint8_t code;
};

constexpr std::array kLookAlikes{
    LookAlike{0x03B2, 225},  // Greek beta for the sharp s
    LookAlike{0x03BC, 230},  // Greek mu for the micro sign
    LookAlike{0x2126, 234},  // the ohm sign for omega
};

}  // namespace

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

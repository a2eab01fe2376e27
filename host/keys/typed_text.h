#pragma once
// How typed text becomes the PC's character keys, in every host.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/host.h"

namespace morvetha {

// The CP437 code that typing a Unicode character gives, or 0 when CP437
// has no printable character for it. Control characters and the symbols
// of codes 1 to 31 give 0: those codes come from key presses.
std::uint8_t TypedCode(char32_t character);

// Decodes UTF-8 text into Character keys, one per character that CP437
// has; malformed bytes and characters CP437 lacks are dropped. Returns how
// many keys were written, at most keys.size().
std::size_t KeysFromText(const char* text, std::span<HostKey> keys);

}  // namespace morvetha

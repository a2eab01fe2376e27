#include "platform/host_names.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

constexpr bool AllInBasicPlane() {
  for (char32_t c : kCp437ToUnicode) {
    if (c > 0xFFFF) return false;
  }
  return true;
}
static_assert(AllInBasicPlane(), "every character takes at most three UTF-8 bytes");

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string HostNameFromPc(std::string_view pcName) {
  std::string name;
  name.reserve(pcName.size());
  for (char byte : pcName) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < 0x20 || code == 0x7F) throw PlatformError("Bad file name");
    AppendUtf8(name, code < 0x80 ? char32_t{code} : kCp437ToUnicode[code]);
  }
  return name;
}

}  // namespace morvetha

/*
 * Converts a name byte by byte, ASCII by its own value and codes from 0x80 up through the CP437
 * table, and throws at the first control code.
 */
#include "platform/host_names.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace morvetha {

std::string HostNameFromPc(std::string_view pcName) {
  std::string name;
  name.reserve(pcName.size());
  for (char byte : pcName) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < 0x20 || code == 0x7F) throw PlatformError("Bad file name");
    name += EncodeUtf8(code < 0x80 ? char32_t{code} : kCp437ToUnicode[code]);
  }
  return name;
}

}  // namespace morvetha

#pragma once

#include <string>

namespace morvetha {

// The UTF-8 bytes of one Unicode character: how the host's file names, the
// tools' text and their files spell the PC's characters.
std::string EncodeUtf8(char32_t character);

}  // namespace morvetha

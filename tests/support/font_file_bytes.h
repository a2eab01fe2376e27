#pragma once
// The bytes of a font file as the editor writes it.

#include <cstdint>
#include <string>
#include <vector>

namespace morvetha::testing {

// Marker FD, segment 2000 hex, offset 0, the data length, and the data
// words, all little-endian.
inline std::string FontFileBytes(const std::vector<std::int16_t>& words) {
  const std::size_t length = 2 * words.size();
  std::string bytes = {'\xFD', '\x00', '\x20', '\x00', '\x00', static_cast<char>(length & 0xFF),
                       static_cast<char>(length >> 8)};
  for (std::int16_t word : words) {
    const auto u = static_cast<std::uint16_t>(word);
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

}  // namespace morvetha::testing

#pragma once
// The PC keyboard's scan codes of the keys the editor acts on: an extended
// key reaches the program as code 0 followed by one of these, and a typed
// character with the same code acts as that key. The key actions, the
// hosts' key maps and the in-memory host's scripts all take them from here.

#include <cstdint>

namespace morvetha::scan {

inline constexpr std::uint8_t kAltS = 31;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;

}  // namespace morvetha::scan

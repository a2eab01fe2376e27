#pragma once
// The assignments a font is built from: the symbol number of each
// character code, 0 for none.

#include <array>
#include <cstdint>

namespace morvetha {

// The codes a font can hold. A font holds the codes from kFirstCode up to
// the first code without a symbol.
inline constexpr int kFirstCode = 33;
inline constexpr int kLastCode = 247;

// Indexed by character code; only 33..255 are used (the code pages reach
// 252), and 248..255 stay 0.
using Assignments = std::array<std::int16_t, 256>;

}  // namespace morvetha

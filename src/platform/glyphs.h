#pragma once
// The bitmaps of the 256 character codes, one byte per pixel row, the
// leftmost pixel in the top bit. 8 x 8 cells serve the 640 x 200 mode,
// 8 x 14 cells the 640 x 350 modes. Codes 0, 32 and 255 are blank.
//
// The tables are generated at build time from the system's console fonts
// (tools/font), so no font data lives in the source tree.

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvetha {

template <std::size_t kHeight>
using GlyphTable = std::array<std::array<std::uint8_t, kHeight>, 256>;

extern const GlyphTable<8> kGlyphs8x8;
extern const GlyphTable<14> kGlyphs8x14;

}  // namespace morvetha

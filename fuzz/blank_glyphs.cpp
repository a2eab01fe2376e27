// The fuzzers check text cells, never pixels, so their copy of the screen
// paints every character blank instead of needing the character set that
// the build generates from the console fonts.

#include "platform/glyphs.h"

namespace morvetha {

const GlyphTable<8> kGlyphs8x8{};
const GlyphTable<14> kGlyphs8x14{};

}  // namespace morvetha

#pragma once

#include <string>

#include "fontfile/font_image.h"

namespace morvetha {

inline constexpr int kFontHeaderBytes = 7;

// The size of a font file that holds image slots 0 to fillIndex + 1.
constexpr int FontFileBytes(int fillIndex) { return kFontHeaderBytes + 2 * fillIndex + 4; }

// Writes the font file `name` whole: the 7-byte header (marker FD hex, a
// fixed segment, offset 0, the data length 2 x fillIndex + 4) and image
// slots 0 to fillIndex + 1, replacing an existing file only once complete.
// Throws PlatformError with the user's message when it cannot.
void WriteFontFile(const std::string& name, const FontImage& font, int fillIndex);

}  // namespace morvetha

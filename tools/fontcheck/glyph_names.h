#pragma once
// The standard glyph name of each code a font saves, as font programs
// name the character of the PC character set it stands for: "exclam",
// "A", "eacute", "SF110000".

#include <string_view>

namespace morvetha::tools {

inline constexpr int kFirstNamedCode = 33;
inline constexpr int kLastNamedCode = 247;

// Empty outside 33 to 247.
std::string_view GlyphName(int code);

}  // namespace morvetha::tools

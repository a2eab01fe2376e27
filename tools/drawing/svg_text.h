#pragma once
// Pieces of SVG text: numbers in a fixed short form, escaped character data.

#include <string>
#include <string_view>

namespace morvetha::tools {

// The value rounded to hundredths (a half to the even neighbour), written
// without trailing zeros: 1.5, -2, 0.25. Never "-0".
std::string SvgNumber(double value);

// `text` with &, <, >, " and ' written as character references.
std::string EscapeXml(std::string_view text);

}  // namespace morvetha::tools

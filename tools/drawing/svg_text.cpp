/*
 * Formats numbers through whole hundredths, and escapes text one character at a time.
 */
#include "tools/drawing/svg_text.h"

#include <cmath>
#include <cstdlib>

namespace morvetha::tools {

std::string SvgNumber(double value) {
  const long long hundredths = static_cast<long long>(std::nearbyint(value * 100.0));
  const long long magnitude = std::llabs(hundredths);
  // The sign comes from the rounded value: -0.001 gives "0", while -0.25 keeps its sign although
  // its whole part is 0.
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  const long long fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    // The tenths digit is written even when it is 0, so 1.05 does not become 1.5.
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

// A single pass over the input, so the & of a reference just written is not escaped again.
std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace morvetha::tools

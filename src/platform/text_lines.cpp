/*
 * Cuts a text into numbered lines without copying any characters: each line is a view into the
 * caller's text, which must outlive the result.
 */
#include "platform/text_lines.h"

namespace morvetha {

std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Only one CR goes, and the last line loses one too, even with no LF after it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({line, ++number});
  }
  return lines;
}

}  // namespace morvetha

#pragma once
// The lines of a text file, as every reader of our text files takes them:
// the font maps, the converter's sources and the plot's text.

#include <string_view>
#include <vector>

namespace morvetha {

struct TextLine {
  std::string_view text;  // without its line end; a CR before the LF is dropped
  int number;             // from 1
};

// A last line with no line end counts; an empty one after the final line
// feed does not.
std::vector<TextLine> SplitLines(std::string_view text);

}  // namespace morvetha

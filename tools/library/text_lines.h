#pragma once
// The lines of a text file, as the converter's readers take them.

#include <string_view>
#include <vector>

namespace morvetha::hershey {

struct TextLine {
  std::string_view text;  // without its line end; a CR before the LF is dropped
  int number;             // from 1
};

// A last line with no line end counts; an empty one after the final line
// feed does not.
std::vector<TextLine> SplitLines(std::string_view text);

}  // namespace morvetha::hershey

#pragma once
// Reading back what stands in the screen's text cells.

#include <string>

#include "platform/screen.h"

namespace morvetha::testing {

// The codes in text cells first..last of `row`, as written.
inline std::string CellText(const Screen& screen, int row, int first = 1, int last = Screen::kColumns) {
  std::string text;
  for (int column = first; column <= last; ++column) text += static_cast<char>(screen.TextCell(row, column));
  return text;
}

// The same with the trailing blanks dropped.
inline std::string RowText(const Screen& screen, int row, int first = 1, int last = Screen::kColumns) {
  const std::string text = CellText(screen, row, first, last);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace morvetha::testing

#pragma once
// The font map: a plain text list of which symbol each character code gets.
//
// One assignment a line: a code, blanks, a symbol number. The code is a
// number from 33 to 247 or one character between single or double quotes
// ('A', "#", 'é' in UTF-8 for the PC character's code 130). The symbol
// number is 0 to 32767; 0 leaves the code without a symbol. A # starts a
// comment outside quotes; blank lines and comment lines are skipped; CR LF
// line ends are accepted, and so is a UTF-8 byte-order mark at the start.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvetha {

inline constexpr int kFirstMapCode = 33;
inline constexpr int kLastMapCode = 247;

struct MapProblem {
  int line;
  std::string what;
};

struct FontMap {
  // Indexed by character code like the editor's assignment table; codes
  // the map does not name stay 0.
  std::array<std::int16_t, 256> AssignmentTable{};
  // The line that assigned each code, 0 when none did.
  std::array<int, 256> lineOfCode{};
  // Every bad line, in line order; the map is usable only when empty.
  std::vector<MapProblem> problems;
};

FontMap ParseFontMap(std::string_view text);

}  // namespace morvetha

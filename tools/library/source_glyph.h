#pragma once
// One glyph as a source gives it, in library units: what every reader
// (Hershey JHF fonts, SVG fonts, the compose list) hands to the library.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace morvetha::hershey {

// The pair that lifts the pen inside a symbol's pairs.
constexpr std::int16_t kPenUpX = -64;
constexpr std::int16_t kPenUpY = 0;

// The most pairs a symbol may have and still be read by the editor.
constexpr int kMaxSymbolPairs = 500;

using Pair = std::pair<std::int16_t, std::int16_t>;

struct SourceGlyph {
  int number = 0;  // the glyph number as the source gives it, 0 when none
  int line = 0;    // the line of the source it stands on, from 1
  int left = 0;    // bounds in library units, x to the right
  int right = 0;
  std::string character;  // the Unicode character it draws, UTF-8; empty when not known
  std::string name;       // its name in the source, or empty
  // The coordinates with y pointing up, and (kPenUpX, kPenUpY) for each
  // pen up.
  std::vector<Pair> pairs;
};

// A source that breaks its format; what() is "file:line: what is wrong"
// (or "file: what is wrong" where no line applies).
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvetha::hershey

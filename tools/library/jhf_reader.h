#pragma once
// Reading Hershey fonts in the JHF text format.
//
// A glyph is a header line (the glyph number in columns 1-5, the vertex
// count in columns 6-8) followed at once by count letter pairs: the left and
// right bounds, then the coordinates, each letter standing for its distance
// from 'R'. The pair " R" lifts the pen. A glyph's pairs that do not fit on
// its line continue on the lines after it, until the count is met.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvetha::hershey {

// The pair that lifts the pen inside a symbol's pairs.
constexpr std::int16_t kPenUpX = -64;
constexpr std::int16_t kPenUpY = 0;

// The glyph number the files without real numbers give every glyph.
constexpr int kPlaceholderNumber = 12345;

// The most pairs a symbol may have and still be read by the editor.
constexpr int kMaxSymbolPairs = 500;

using Pair = std::pair<std::int16_t, std::int16_t>;

struct JhfGlyph {
  int number = 0;  // columns 1-5 as given
  int line = 0;    // the line its header stands on, from 1
  int left = 0;    // bounds, relative to 'R'
  int right = 0;
  // The coordinates with y pointing up, and (kPenUpX, kPenUpY) for each
  // pen up.
  std::vector<Pair> pairs;
};

// A line that breaks the format; what() is "file:line: what is wrong".
class JhfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every glyph of `text`, in file order. `fileName` names the file in
// errors. Empty lines between glyphs are passed over; a CR before a line
// feed is dropped. Throws JhfError for the first malformed line.
std::vector<JhfGlyph> ReadJhfGlyphs(std::string_view text, std::string_view fileName);

}  // namespace morvetha::hershey

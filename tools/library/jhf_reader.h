#pragma once
// Reading Hershey fonts in the JHF text format.
//
// A glyph is a header line (the glyph number in columns 1-5, the vertex
// count in columns 6-8) followed at once by count letter pairs: the left and
// right bounds, then the coordinates, each letter standing for its distance
// from 'R'. The pair " R" lifts the pen. A glyph's pairs that do not fit on
// its line continue on the lines after it, until the count is met.

#include <string_view>
#include <vector>

#include "source_glyph.h"

namespace morvetha::hershey {

// The glyph number the files without real numbers give every glyph.
constexpr int kPlaceholderNumber = 12345;

// A JHF glyph: number is columns 1-5 as given, line the line its header
// stands on, the bounds relative to 'R'; no character or name.
using JhfGlyph = SourceGlyph;

// A line that breaks the format; what() is "file:line: what is wrong".
using JhfError = SourceError;

// Every glyph of `text`, in file order. `fileName` names the file in
// errors. Empty lines between glyphs are passed over; a CR before a line
// feed is dropped. Throws JhfError for the first malformed line.
std::vector<JhfGlyph> ReadJhfGlyphs(std::string_view text, std::string_view fileName);

}  // namespace morvetha::hershey

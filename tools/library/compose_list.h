#pragma once
// The compose list: symbols built from the library's own symbols and from
// strokes written out, added after the sources.
//
// A text file, UTF-8. A word that begins with # starts a comment to the
// end of the line. Each symbol begins with
//     symbol NAME [CHARACTER]
// (NAME: letters, digits, - and _, not all digits; CHARACTER: the one
// character it draws, as itself or as U+XXXX) and is made of the lines
// after it, until the next symbol line:
//     part REF [DX DY [SCALE [SCALE_Y]]]
//         the pairs of REF (a symbol number of the library as built so
//         far, or the NAME of a symbol earlier in the list), each point
//         (x, y) moved to (DX + SCALE x, DY + SCALE_Y y); SCALE 1 and
//         SCALE_Y SCALE when not given, so SCALE -1 turns it half round
//     stroke X Y X Y ...
//         one stroke through the points given, two or more
//     bounds LEFT RIGHT
//         the symbol's left and right bounds; without it, the first
//         part's bounds as moved and scaled, else the strokes' extent.
// Numbers are decimal, with a sign and a fraction where wanted, in
// library units. Parts and strokes join with pen ups between them; every
// point is rounded as RoundToPair does.

#include <string_view>

#include "library_builder.h"

namespace morvetha::hershey {

// Adds the list's symbols to `builder` in their order (as Add does: one
// with the pairs of a kept symbol is not added again, and its NAME stands
// for that symbol). Returns how many new symbols it added. Throws
// SourceError ("file:line: what is wrong") for the first line that breaks
// the format or names a symbol that is not there.
int AddComposedSymbols(std::string_view text, std::string_view fileName, LibraryBuilder& builder);

}  // namespace morvetha::hershey

#pragma once
// The symbol library that the window sessions load, and what a font saved
// from it must hold, worked out from the library alone.

#include <string>
#include <vector>

#include "support/fixture_library.h"

namespace morvetha::testing {

// 35 symbols, enough for four symbol pages, of 1 to 11 points; those of
// five points or more have a pen-up marker in their middle.
std::vector<Pairs> SessionSymbols();

// Checks a saved font file against the symbols that codes 33, 34, ... were
// given (`symbols[k]` for code 33 + k): the header's marker and length, the
// code count, the point-count table and the point lists. The last data word
// belongs to no code and is not checked. Returns what is wrong, or an empty
// text.
std::string FontMismatch(const std::string& bytes, const std::vector<int>& symbols,
                         const std::vector<Pairs>& library);

}  // namespace morvetha::testing

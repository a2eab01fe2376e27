#pragma once
// The map that rebuilds a saved font: each saved code's pairs matched
// against a library's symbols (symbol_matcher.h), in the font script's
// format, so that `morvetha-fontscript MAP LIBRARY OUT` writes the font
// again byte for byte when every code matched and the font was the first
// save of its run.

#include <string>
#include <vector>

#include "fontfile/saved_font.h"
#include "symbols/symbol_matcher.h"

namespace morvetha::tools {

struct RecoveredMap {
  std::string text;
  // One line each, for the standard error: codes that match no symbol,
  // codes that several symbols match, and what the font script cannot
  // write again (another header segment, a word after the pairs not 0).
  std::vector<std::string> notes;
  int unmatchedCodes = 0;
};

// `fontName` and `libraryName` name the two in the map's heading.
// `symbols` is the library's matcher, every symbol of each pair list.
RecoveredMap RecoverFontMap(const SavedFont& font, const morvetha::SymbolMatcher& symbols,
                            const std::string& fontName, const std::string& libraryName);

}  // namespace morvetha::tools

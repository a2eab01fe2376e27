#pragma once
// Which library symbol a saved code is: the symbol whose pairs, as the
// stroke reader reads them, equal the code's saved pairs exactly; the
// lowest number where several do. Symbols the reader refuses match nothing.
// The hashing is the symbol library's own matcher (symbols/symbol_matcher.h).

#include <span>
#include <vector>

#include "symbols/symbol_matcher.h"
#include "tools/fontcheck/library_symbols.h"

namespace morvetha::tools {

class SymbolMatcher {
 public:
  SymbolMatcher() = default;
  explicit SymbolMatcher(const std::vector<LibrarySymbol>& symbols);

  // The matching symbol's number, 0 when none matches.
  int Match(std::span<const Pair> pairs) const;

  // Every symbol of each pair list, for a caller that wants them all.
  const morvetha::SymbolMatcher& AllMatches() const { return symbols_; }

 private:
  morvetha::SymbolMatcher symbols_;
};

}  // namespace morvetha::tools

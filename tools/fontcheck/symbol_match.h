#pragma once
// Which library symbol a saved code is: the symbol whose pairs, as the
// stroke reader reads them, equal the code's saved pairs exactly; the
// lowest number where several do. Symbols the reader refuses match nothing.

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/fontcheck/library_symbols.h"

namespace morvetha::tools {

class SymbolMatcher {
 public:
  SymbolMatcher() = default;
  explicit SymbolMatcher(const std::vector<LibrarySymbol>& symbols);

  // The matching symbol's number, 0 when none matches.
  int Match(std::span<const Pair> pairs) const;

 private:
  // Keyed by the pair list's bytes, so that equal lists hash alike.
  std::unordered_map<std::string, int> numbers_;
};

}  // namespace morvetha::tools

/*
 * Finds the library symbol that a code's pairs equal, by laying both out as flat x, y words for
 * the shared matcher.
 */
#include "tools/fontcheck/symbol_match.h"

namespace morvetha::tools {

namespace {

std::vector<std::int16_t> Words(std::span<const Pair> pairs) {
  std::vector<std::int16_t> words;
  words.reserve(2 * pairs.size());
  for (Pair p : pairs) {
    words.push_back(p.x);
    words.push_back(p.y);
  }
  return words;
}

}  // namespace

SymbolMatcher::SymbolMatcher(const std::vector<LibrarySymbol>& symbols) {
  for (const LibrarySymbol& symbol : symbols) {
    // A symbol the reader refuses is never added, so no code can match it.
    if (symbol.readable) symbols_.Add(static_cast<std::int16_t>(symbol.number), Words(symbol.pairs));
  }
}

int SymbolMatcher::Match(std::span<const Pair> pairs) const {
  const std::span<const std::int16_t> found = symbols_.Find(Words(pairs));
  return found.empty() ? 0 : found.front();
}

}  // namespace morvetha::tools

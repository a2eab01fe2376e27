#include "tools/fontcheck/symbol_match.h"

namespace morvetha::tools {

namespace {

std::string Key(std::span<const Pair> pairs) {
  std::string key;
  key.reserve(4 * pairs.size());
  for (Pair p : pairs) {
    for (std::int16_t v : {p.x, p.y}) {
      const auto u = static_cast<std::uint16_t>(v);
      key += static_cast<char>(u & 0xFF);
      key += static_cast<char>(u >> 8);
    }
  }
  return key;
}

}  // namespace

SymbolMatcher::SymbolMatcher(const std::vector<LibrarySymbol>& symbols) {
  for (const LibrarySymbol& symbol : symbols) {
    if (symbol.readable) numbers_.emplace(Key(symbol.pairs), symbol.number);  // the first, lowest, stays
  }
}

int SymbolMatcher::Match(std::span<const Pair> pairs) const {
  const auto found = numbers_.find(Key(pairs));
  return found == numbers_.end() ? 0 : found->second;
}

}  // namespace morvetha::tools

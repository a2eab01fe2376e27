/*
 * Finds symbols by their exact pair lists, using a hash map from the list to the symbol numbers
 * that share it. The constructor fills the map through the stroke reader, and Find builds its key
 * the same way as Add, so equal lists meet.
 */
#include "symbols/symbol_matcher.h"

namespace morvetha {
namespace {

// The words as the characters of a string, so that the standard hash of a
// string hashes the whole list.
std::u16string Key(std::span<const std::int16_t> words) {
  std::u16string key(words.size(), u'\0');
  // The cast keeps all 16 bits, so -1 becomes 0xFFFF and different words never share a key. Zero
  // words count too, as the length is explicit.
  for (std::size_t i = 0; i < words.size(); ++i) key[i] = static_cast<char16_t>(words[i]);
  return key;
}

}  // namespace

SymbolMatcher::SymbolMatcher(SymbolLibrary& library, PointBuffer& points) {
  std::vector<std::int16_t> words;
  const int last = LastReadableSymbol(library);
  for (int n = 1; n <= last; ++n) {
    const auto symbol = static_cast<std::int16_t>(n);
    // For a refused number the buffer still holds the previous symbol's pairs, which must not be
    // filed under this one.
    if (!ReadSymbolPoints(library, symbol, points)) continue;
    words.clear();
    for (int i = 1; i <= ReadablePairCount(library, n); ++i) {
      words.push_back(points.X[static_cast<std::size_t>(i)]);
      words.push_back(points.Y[static_cast<std::size_t>(i)]);
    }
    // A symbol without pairs is added under the empty key, so an empty list finds it.
    Add(symbol, words);
  }
}

void SymbolMatcher::Add(std::int16_t number, std::span<const std::int16_t> pairWords) {
  symbols_[Key(pairWords)].push_back(number);
}

std::span<const std::int16_t> SymbolMatcher::Find(std::span<const std::int16_t> pairWords) const {
  const auto found = symbols_.find(Key(pairWords));
  if (found == symbols_.end()) return {};
  // The span points into the map's own vector; a later Add of the same pairs may move it.
  return found->second;
}

}  // namespace morvetha

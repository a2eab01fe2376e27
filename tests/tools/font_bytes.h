#pragma once
// Font files made by the tests: the header and data words laid out as the
// editor saves them, from each code's pairs.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/drawing/strokes.h"

namespace morvetha::tools::testing {

inline void PutWord(std::string& bytes, int value) {
  const auto u = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(u & 0xFF);
  bytes += static_cast<char>(u >> 8);
}

// The data words: CodeCount, the counts, the pairs, and a last word.
inline std::vector<int> FontWords(const std::vector<std::vector<Pair>>& codes, int lastWord = 0) {
  std::vector<int> words{static_cast<int>(codes.size())};
  for (const auto& pairs : codes) words.push_back(static_cast<int>(pairs.size()));
  for (const auto& pairs : codes) {
    for (Pair p : pairs) {
      words.push_back(p.x);
      words.push_back(p.y);
    }
  }
  words.push_back(lastWord);
  return words;
}

// A whole file: marker FD, segment 1234 hex, offset 0, the length of the
// words given, then the words.
inline std::string FontFile(const std::vector<int>& words) {
  std::string bytes = "\xFD";
  PutWord(bytes, 0x1234);
  PutWord(bytes, 0);
  PutWord(bytes, static_cast<int>(2 * words.size()));
  for (int word : words) PutWord(bytes, word);
  return bytes;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace morvetha::tools::testing

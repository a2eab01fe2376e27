/*
 * Makes the symbols the session tests load, by fixed formulas so that each run gets the same ones,
 * and checks a saved font against them. The check walks the file from front to back and returns at
 * the first mismatch; the size checks come first because later reads rely on them.
 */
#include "session_fixture.h"

#include <cstdint>

namespace morvetha::testing {

std::vector<Pairs> SessionSymbols() {
  constexpr int kSymbolCount = 35;
  constexpr std::pair<std::int16_t, std::int16_t> kPenUp{-64, 0};
  std::vector<Pairs> symbols;
  for (int n = 1; n <= kSymbolCount; ++n) {
    const int count = 1 + n * 3 % 11;
    Pairs pairs;
    // For n = 1 this makes 4 points, the first being (11 - 15, 13 - 14) = (-4, -1). x stays within
    // -15 to 15, so no point can be taken for the pen-up pair with its -64.
    for (int j = 0; j < count; ++j) {
      pairs.emplace_back(static_cast<std::int16_t>((n * 11 + j * 17) % 31 - 15),
                         static_cast<std::int16_t>((n * 13 + j * 7) % 29 - 14));
    }
    if (count >= 5) pairs[2] = kPenUp;
    symbols.push_back(pairs);
  }
  return symbols;
}

std::string FontMismatch(const std::string& bytes, const std::vector<int>& symbols,
                         const std::vector<Pairs>& library) {
  constexpr std::size_t kHeaderBytes = 7;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  if (bytes.size() < kHeaderBytes + 4) return "only " + std::to_string(bytes.size()) + " bytes";
  if (byte(0) != 0xFD) return "marker " + std::to_string(byte(0)) + ", not 253";
  if (byte(3) != 0 || byte(4) != 0) return "image offset not 0";
  const std::size_t length = byte(5) | byte(6) << 8;
  if (bytes.size() != kHeaderBytes + length) {
    return "length field " + std::to_string(length) + " in a file of " + std::to_string(bytes.size()) +
           " bytes";
  }
  const std::size_t words = length / 2;
  // Low byte first; the cast brings back negative values, so the bytes C0 FF read as -64.
  const auto word = [&](std::size_t i) {
    return static_cast<std::int16_t>(byte(kHeaderBytes + 2 * i) | byte(kHeaderBytes + 2 * i + 1) << 8);
  };

  const std::size_t codeCount = symbols.size();
  if (static_cast<std::size_t>(word(0)) != codeCount) {
    return "code count " + std::to_string(word(0)) + ", not " + std::to_string(codeCount);
  }
  // `fill` is the index of the last word used so far: word 0 is the code count, and words 1 to
  // codeCount are the point counts.
  std::size_t fill = codeCount;
  for (std::size_t k = 0; k < codeCount; ++k) {
    const std::string code = "code " + std::to_string(33 + k);
    if (symbols[k] < 1 || static_cast<std::size_t>(symbols[k]) > library.size()) {
      return code + ": symbol " + std::to_string(symbols[k]) + " is not in the library";
    }
    const Pairs& pairs = library[static_cast<std::size_t>(symbols[k] - 1)];
    if (static_cast<std::size_t>(word(1 + k)) != pairs.size()) {
      return code + ": point count " + std::to_string(word(1 + k)) + ", not " + std::to_string(pairs.size());
    }
    for (std::size_t j = 0; j < pairs.size(); ++j, fill += 2) {
      if (fill + 2 >= words) return code + ": the data end inside its points";
      if (word(fill + 1) != pairs[j].first || word(fill + 2) != pairs[j].second) {
        return code + ": point " + std::to_string(j + 1) + " is (" + std::to_string(word(fill + 1)) + ", " +
               std::to_string(word(fill + 2)) + "), not (" + std::to_string(pairs[j].first) + ", " +
               std::to_string(pairs[j].second) + ")";
      }
    }
  }
  // One more word follows `fill`, so the data are fill + 2 words long. One symbol of 4 points
  // gives fill = 1 + 8 = 9 and a length of 22.
  if (length != 2 * fill + 4) {
    return "length field " + std::to_string(length) + ", not " + std::to_string(2 * fill + 4);
  }
  return {};
}

}  // namespace morvetha::testing

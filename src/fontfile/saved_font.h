#pragma once
// A saved font file read back: its codes and each code's pairs, as the
// save wrote them (font_file.h, font_image.h).
//
// A file is read as a saved font only when every part agrees: the marker
// FD hex, a length field equal to the bytes that follow, a code count of
// 0 to 215, no negative point count, and the point lists and the one word
// after them filling the data exactly.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace morvetha {

struct SavedFont {
  std::uint16_t segment = 0;
  // The data words, slot 0 (the code count) to the word after the pairs.
  std::vector<std::int16_t> words;
  int codeCount = 0;

  // The x, y words of saved code 33 + index (index 0 to codeCount - 1).
  std::span<const std::int16_t> PairWords(int index) const;

 private:
  friend struct SavedFontReading;
  std::vector<int> pairStarts_;  // the slot of each code's first x word
};

struct SavedFontReading {
  SavedFont font;
  std::string problem;  // empty when the bytes are a saved font

  // Reads a font file's bytes.
  static SavedFontReading Of(std::span<const std::uint8_t> bytes);
};

// Whether the bytes begin as a saved font does (the marker FD hex), which
// no text map can: a map's first byte is text.
bool LooksLikeSavedFont(std::span<const std::uint8_t> bytes);

}  // namespace morvetha

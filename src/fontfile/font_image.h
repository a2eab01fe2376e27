#pragma once
// The font image and the two passes that build a save's words in it.
//
// The image of one save: slot 0 the number of codes saved, slots 1 to that
// number the point count of each code, then every code's pairs in code
// order, x before y. A code's count word is always the number of pairs
// stored for it, so the plotting program never reads one code's points as
// another's.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "symbols/assignments.h"
#include "symbols/symbol_library.h"

namespace morvetha {

// The font file's data words, kept between saves of a run.
struct FontImage {
  static constexpr int kWords = 32767;
  std::vector<std::int16_t> words;  // kWords once reserved
};

// The highest slot a pair's x word may take, so that its y word and the
// word after the data stay inside the image.
inline constexpr int kLastPairSlot = FontImage::kWords - 3;

// Reserves the font image, all words 0; "Out of memory" when it cannot.
void ReserveFontImage(FontImage& font);

// First pass: the codes from 33 up to the first one without a symbol, each
// with the number of pairs the stroke reader gives for its symbol (0 for a
// number it refuses). Writes slots 0 to the code count and returns it.
int WritePointCountTable(const Assignments& assignments, const SymbolLibrary& library, FontImage& font);

// Called with the stroke offset of each symbol the second pass reads, in
// the order read; the editor shows it on the screen.
using SymbolReadObserver = std::function<void(std::int32_t strokeOffset)>;

// Second pass: reads each saved code's symbol afresh and stores its pairs
// after the count table, setting the code's count word to the pairs
// stored. Returns the last slot written, or nothing when a pair would
// start beyond kLastPairSlot (the words stored so far stay).
std::optional<int> WritePointLists(const Assignments& assignments, SymbolLibrary& library, PointBuffer& points,
                                   int codeCount, FontImage& font, const SymbolReadObserver& onSymbolRead = {});

}  // namespace morvetha

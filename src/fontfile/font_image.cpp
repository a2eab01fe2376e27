/*
 * Fills a font's word image in two passes that must run in order. WritePointCountTable puts a
 * provisional pair count for each code after slot 0 and returns the code count; WritePointLists
 * needs that count to know where the pairs begin, and replaces each provisional count with the
 * number it really stored. Both index into words without resizing it, so ReserveFontImage has to
 * come first.
 */
#include "fontfile/font_image.h"

#include <algorithm>
#include <new>

#include "platform/errors.h"

namespace morvetha {

void ReserveFontImage(FontImage& font) {
  try {
    font.words.assign(FontImage::kWords, 0);
  } catch (const std::bad_alloc&) {
    throw PlatformError("Out of memory");
  }
}

int WritePointCountTable(const Assignments& assignments, const SymbolLibrary& library, FontImage& font) {
  int codeCount = 0;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const int symbol = assignments[static_cast<std::size_t>(code)];
    if (symbol == 0) break;
    ++codeCount;
    font.words[static_cast<std::size_t>(codeCount)] = static_cast<std::int16_t>(ReadablePairCount(library, symbol));
  }
  font.words[0] = static_cast<std::int16_t>(codeCount);
  return codeCount;
}

std::optional<int> WritePointLists(const Assignments& assignments, SymbolLibrary& library, PointBuffer& points,
                                   int codeCount, FontImage& font, const SymbolReadObserver& onSymbolRead) {
  // Slots 0 to codeCount hold the count table, so with 3 codes the first pair goes to slots 4 and
  // 5.
  int fillIndex = codeCount;
  for (int slot = 1; slot <= codeCount; ++slot) {
    const std::int16_t symbol = assignments[static_cast<std::size_t>(kFirstCode - 1 + slot)];
    int stored = 0;
    if (const std::optional<std::int32_t> strokeOffset = ReadSymbolPoints(library, symbol, points)) {
      if (onSymbolRead) onSymbolRead(*strokeOffset);
      // An accepted record fits the point buffer; the bound only keeps the
      // reads inside it.
      const int pairs = std::min(ReadablePairCount(library, symbol), PointBuffer::kMaxPoints);
      for (int j = 1; j <= pairs; ++j) {
        // Tested before either word is written, so no pair is split: x goes no higher than slot
        // 32764, leaving 32765 for y.
        if (fillIndex + 1 > kLastPairSlot) return std::nullopt;
        font.words[static_cast<std::size_t>(fillIndex + 1)] = points.X[static_cast<std::size_t>(j)];
        font.words[static_cast<std::size_t>(fillIndex + 2)] = points.Y[static_cast<std::size_t>(j)];
        fillIndex += 2;
        ++stored;
      }
    }
    font.words[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(stored);
  }
  return fillIndex;
}

}  // namespace morvetha

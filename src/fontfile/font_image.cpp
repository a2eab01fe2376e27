#include <algorithm>
#include <new>

#include "fontfile/font_file.h"
#include "fontfile/font_image_passes.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

constexpr int kFirstCode = 33;
constexpr int kLastCode = 247;

bool IsReadable(const SymbolLibrary& library, int symbol) {
  return 0 < symbol && symbol <= LastReadableSymbol(library);
}

// The pairs the stroke reader gives for `symbol`; it refuses a record with
// more pairs than the point buffer holds.
int ReadablePairs(const SymbolLibrary& library, int symbol) {
  if (!IsReadable(library, symbol)) return 0;
  const int pointCount = library.SymbolIndex[static_cast<std::size_t>(symbol)].pointCount;
  return pointCount > PointBuffer::kMaxPoints ? 0 : std::max(pointCount, 0);
}

}  // namespace

void ReserveFontImage(FontImage& font) {
  try {
    font.words.assign(FontImage::kWords, 0);
  } catch (const std::bad_alloc&) {
    throw PlatformError("Out of memory");
  }
}

int WritePointCountTable(const EditorState& editor, const SymbolLibrary& library, FontImage& font) {
  int codeCount = 0;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const int symbol = editor.AssignmentTable[static_cast<std::size_t>(code)];
    if (symbol == 0) break;
    ++codeCount;
    font.words[static_cast<std::size_t>(codeCount)] =
        static_cast<std::int16_t>(ReadablePairs(library, symbol));
  }
  font.words[0] = static_cast<std::int16_t>(codeCount);
  return codeCount;
}

std::optional<int> WritePointLists(const EditorState& editor, SymbolLibrary& library,
                                   Screen& screen, PointBuffer& points, int codeCount,
                                   FontImage& font) {
  int fillIndex = codeCount;
  for (int slot = 1; slot <= codeCount; ++slot) {
    const std::int16_t symbol = editor.AssignmentTable[static_cast<std::size_t>(kFirstCode - 1 + slot)];
    int stored = 0;
    if (IsReadable(library, symbol)) {
      std::int16_t outOfRange = 0;
      ReadSymbolPoints(library, screen, symbol, points, outOfRange);
      if (outOfRange == 0) {
        // An accepted record fits the point buffer; the bound only keeps
        // the reads inside it.
        const int pairs = std::clamp<int>(library.SymbolIndex[static_cast<std::size_t>(symbol)].pointCount,
                                          0, PointBuffer::kMaxPoints);
        for (int j = 1; j <= pairs; ++j) {
          if (fillIndex + 1 > kLastPairSlot) return std::nullopt;
          font.words[static_cast<std::size_t>(fillIndex + 1)] = points.X[static_cast<std::size_t>(j)];
          font.words[static_cast<std::size_t>(fillIndex + 2)] = points.Y[static_cast<std::size_t>(j)];
          fillIndex += 2;
          ++stored;
        }
      }
    }
    font.words[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(stored);
  }
  return fillIndex;
}

}  // namespace morvetha

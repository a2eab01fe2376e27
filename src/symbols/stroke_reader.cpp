/*
 * Decides which symbols of a loaded library can be read and fetches their pairs from the open
 * stroke file. The checks on a symbol number all rest on LastReadableSymbol and IsReadableSymbol,
 * so reading and counting refuse the same numbers. The index must be loaded first, since it
 * supplies each symbol's count and file offset.
 */
#include <algorithm>
#include <array>

#include "symbols/symbol_library.h"

namespace morvetha {

namespace {

constexpr int kBytesPerPair = 4;

std::int16_t LittleEndian16(const std::uint8_t* bytes) {
  // The low byte comes first: FE FF gives 0xFFFE, which the signed cast turns into -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

}  // namespace

int LastReadableSymbol(const SymbolLibrary& library) {
  return std::clamp<int>(library.SymbolCount, 0, SymbolLibrary::kMaxRecords);
}

bool IsReadableSymbol(const SymbolLibrary& library, int n) {
  // Every loaded record, 0 (no symbol) included. A symbol of more pairs
  // than the buffer holds cannot be drawn or saved whole, so it is refused
  // like a number out of range.
  return library.SymbolCount > 0 && n >= 0 && n <= LastReadableSymbol(library) &&
         library.SymbolIndex[static_cast<std::size_t>(n)].pointCount <= PointBuffer::kMaxPoints;
}

int ReadablePairCount(const SymbolLibrary& library, int n) {
  if (!IsReadableSymbol(library, n)) return 0;
  return std::max<int>(library.SymbolIndex[static_cast<std::size_t>(n)].pointCount, 0);
}

std::optional<std::int32_t> ReadSymbolPoints(SymbolLibrary& library, std::int16_t n, PointBuffer& points) {
  if (!IsReadableSymbol(library, n)) return std::nullopt;
  const SymbolEntry& entry = library.SymbolIndex[static_cast<std::size_t>(n)];

  library.strokeFile.Seek(entry.strokeOffset);
  if (entry.pointCount <= 0) return entry.strokeOffset;

  std::array<std::uint8_t, PointBuffer::kMaxPoints * kBytesPerPair> bytes;
  // At most 500 x 4 = 2000 bytes, because IsReadableSymbol has refused larger counts; without that
  // check the span could run past the array.
  const auto size = static_cast<std::size_t>(entry.pointCount) * kBytesPerPair;
  library.strokeFile.Read(std::span<std::uint8_t>(bytes.data(), size));
  for (int i = 1; i <= entry.pointCount; ++i) {
    // Slots count from 1 but bytes from 0: pair 3 starts at byte 8, with x in bytes 8 and 9 and y
    // in 10 and 11.
    const std::uint8_t* pair = bytes.data() + (i - 1) * kBytesPerPair;
    points.X[static_cast<std::size_t>(i)] = LittleEndian16(pair);
    points.Y[static_cast<std::size_t>(i)] = LittleEndian16(pair + 2);
  }
  return entry.strokeOffset;
}

}  // namespace morvetha

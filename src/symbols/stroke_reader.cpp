#include <algorithm>
#include <array>

#include "platform/screen.h"
#include "symbols/symbol_library.h"

namespace morvetha {

namespace {

constexpr int kOffsetRow = 1;
constexpr int kOffsetColumn = 70;
constexpr int kBytesPerPair = 4;

std::int16_t LittleEndian16(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// Every loaded record, 0 (no symbol) included; nothing when none loaded.
bool IsReadable(const SymbolLibrary& library, std::int16_t n) {
  return library.SymbolCount > 0 && n >= 0 && n <= LastReadableSymbol(library);
}

}  // namespace

int LastReadableSymbol(const SymbolLibrary& library) {
  return std::clamp<int>(library.SymbolCount, 0, SymbolLibrary::kMaxRecords);
}

void ReadSymbolPoints(SymbolLibrary& library, Screen& screen, std::int16_t n,
                      PointBuffer& points, std::int16_t& outOfRange) {
  if (!IsReadable(library, n)) {
    outOfRange = 1;
    return;
  }
  const SymbolEntry& entry = library.SymbolIndex[static_cast<std::size_t>(n)];
  // A symbol of more pairs than the buffer holds cannot be drawn or saved
  // whole, so it is refused like a number out of range.
  if (entry.pointCount > PointBuffer::kMaxPoints) {
    outOfRange = 1;
    return;
  }

  library.strokeFile.Seek(entry.strokeOffset);
  screen.SetTextCursor(kOffsetRow, kOffsetColumn);
  screen.WriteNumber(entry.strokeOffset);
  if (entry.pointCount <= 0) return;

  std::array<std::uint8_t, PointBuffer::kMaxPoints * kBytesPerPair> bytes;
  const auto size = static_cast<std::size_t>(entry.pointCount) * kBytesPerPair;
  library.strokeFile.Read(std::span<std::uint8_t>(bytes.data(), size));
  for (int i = 1; i <= entry.pointCount; ++i) {
    const std::uint8_t* pair = bytes.data() + (i - 1) * kBytesPerPair;
    points.X[static_cast<std::size_t>(i)] = LittleEndian16(pair);
    points.Y[static_cast<std::size_t>(i)] = LittleEndian16(pair + 2);
  }
}

}  // namespace morvetha

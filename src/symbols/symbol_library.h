#pragma once
// The symbol library: the index loaded from HERSHEY.001 and the stroke file
// HERSHEY.002 that stays open for the run.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/files.h"

namespace morvetha {

struct SymbolEntry {
  std::int16_t firstValue = 0;
  std::int16_t secondValue = 0;
  std::int16_t pointCount = 0;
  std::int32_t strokeOffset = 0;
};

struct SymbolLibrary {
  static constexpr int kMaxRecords = 2000;
  // Entries 0..2000, plus entry 2001 for the end offset of record 2000.
  std::array<SymbolEntry, kMaxRecords + 2> SymbolIndex{};
  std::int16_t SymbolCount = 0;
  RandomAccessFile strokeFile;
};

// One symbol's coordinate pairs; slots 1..500 are used.
struct PointBuffer {
  static constexpr int kMaxPoints = 500;
  std::array<std::int16_t, kMaxPoints + 1> X{};
  std::array<std::int16_t, kMaxPoints + 1> Y{};
};

// Loads dataDirectory + "HERSHEY.001" into the index and opens
// dataDirectory + "HERSHEY.002". Throws PlatformError on failure.
void LoadSymbolIndex(SymbolLibrary& library, std::string_view dataDirectory);

// The highest symbol number the stroke reader accepts: the last loaded
// record (a library of more than 2000 records counts 2001 but holds 2000),
// 0 when none was loaded.
int LastReadableSymbol(const SymbolLibrary& library);

// The one rule of which symbols can be read: 0 to LastReadableSymbol when
// any record was loaded, unless the record has more pairs than PointBuffer
// holds. The stroke reader, the font image and the tools all ask this.
bool IsReadableSymbol(const SymbolLibrary& library, int n);

// The pairs the stroke reader gives for symbol n: its point count (0 for a
// negative count) when readable, 0 when refused.
int ReadablePairCount(const SymbolLibrary& library, int n);

// Reads symbol n's pairs into points slots 1..pointCount and returns the
// stroke offset it read from; the drawing and the save show that offset at
// row 1, column 70. Returns nothing, touching nothing, for a number it
// refuses.
std::optional<std::int32_t> ReadSymbolPoints(SymbolLibrary& library, std::int16_t n, PointBuffer& points);

}  // namespace morvetha

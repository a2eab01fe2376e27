#pragma once
// The symbol library: the index loaded from HERSHEY.001 and the stroke file
// HERSHEY.002 that stays open for the run.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/files.h"

namespace morvetha {

class Screen;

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
// 0 when none was loaded. The reader accepts 0 to this number when any
// record was loaded, unless the record has more pairs than PointBuffer.
int LastReadableSymbol(const SymbolLibrary& library);

// Reads symbol n's pairs into points slots 1..pointCount and writes its
// stroke offset as number text at row 1, column 70. Sets outOfRange to 1,
// touching nothing, for a number it refuses.
void ReadSymbolPoints(SymbolLibrary& library, Screen& screen, std::int16_t n,
                      PointBuffer& points, std::int16_t& outOfRange);

}  // namespace morvetha

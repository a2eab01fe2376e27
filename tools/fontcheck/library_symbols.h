#pragma once
// The symbols of a library directory (HERSHEY.001 and HERSHEY.002), loaded
// with the symbol library's own loader and read with its stroke reader, so
// that the tools see exactly the pairs the editor draws and saves.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/drawing/strokes.h"

namespace morvetha::tools {

struct LibrarySymbol {
  int number = 0;               // the symbol number, 1 for the first record
  std::int16_t firstValue = 0;  // the original glyph number where known, else 0
  std::vector<Pair> pairs;
  bool readable = true;         // false when the stroke reader refuses it (no pairs then)
};

// Every loaded record, in order (at most 2000). `directory` is joined to
// the file names as the editor joins the typed directory; a missing stroke
// file is refused rather than created. Throws PlatformError for the
// loader's own failures ("File not found", "Input past end of file", ...)
// and std::runtime_error for a missing stroke file.
std::vector<LibrarySymbol> ReadLibrarySymbols(const std::string& directory);

}  // namespace morvetha::tools

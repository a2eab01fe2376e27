#include <string>

#include "symbols/symbol_library.h"

namespace morvetha {

void LoadSymbolIndex(SymbolLibrary& library, std::string_view dataDirectory) {
  // The directory is joined to the names as typed, with nothing between.
  const std::string directory(dataDirectory);
  auto& entries = library.SymbolIndex;

  TextFieldFile index;
  index.Open(directory + "HERSHEY.001");
  entries[0].pointCount = 0;
  entries[0].strokeOffset = 0;
  entries[1].strokeOffset = 0;

  // Raised before the limit test, so a file of more than kMaxRecords
  // records leaves it at kMaxRecords + 1.
  int counter = 0;
  while (!index.AtEnd()) {
    ++counter;
    if (counter > SymbolLibrary::kMaxRecords) break;
    SymbolEntry& entry = entries[counter];
    entry.firstValue = index.ReadField();
    entry.secondValue = index.ReadField();
    entry.pointCount = index.ReadField();
    // Formed in 32 bits: every 16-bit count gives its exact step, and 2000
    // steps of at most 4 x 32768 bytes stay far inside the offset's range.
    entries[counter + 1].strokeOffset =
        entry.strokeOffset + 4 * static_cast<std::int32_t>(entry.pointCount);
  }
  library.SymbolCount = static_cast<std::int16_t>(counter);
  index.Close();

  library.strokeFile.Open(directory + "HERSHEY.002");
}

}  // namespace morvetha

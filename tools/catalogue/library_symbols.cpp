/*
 * Reads a symbol library into a plain list, one item per index record with its strokes decoded to
 * coordinate pairs. The index is loaded first, and its entries then say where in the stroke file
 * each symbol's points lie and how many there are.
 */
#include "tools/catalogue/library_symbols.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "symbols/symbol_library.h"

namespace morvetha::tools {

namespace {

constexpr int kBytesPerPair = 4;

// Puts the low byte first whatever the host's byte order, then reads the result as signed: the
// bytes FE FF give 0xFFFE, which is -2.
std::int16_t LittleEndian16(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

}  // namespace

std::vector<CatalogueSymbol> ReadLibrarySymbols(const std::string& directory) {
  // File names are appended directly, so the directory must bring its own closing slash.
  const std::string strokePath = directory + "HERSHEY.002";
  // The editor creates a missing stroke file; a catalogue leaves the
  // library as it found it.
  if (!std::filesystem::exists(directory + "HERSHEY.001")) {
    throw std::runtime_error(directory + "HERSHEY.001: File not found");
  }
  if (!std::filesystem::exists(strokePath)) {
    throw std::runtime_error(strokePath + ": File not found");
  }
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, directory);

  // The count comes from the loaded library, so it is capped to keep the loop within the records
  // the index can hold.
  const int records = std::min<int>(library->SymbolCount, SymbolLibrary::kMaxRecords);
  std::vector<CatalogueSymbol> symbols;
  symbols.reserve(static_cast<std::size_t>(records));
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= records; ++n) {
    const SymbolEntry& entry = library->SymbolIndex[static_cast<std::size_t>(n)];
    CatalogueSymbol symbol{n, entry.firstValue, {}};
    // A symbol without points is still added, with no pairs, so symbol n stays at position n - 1
    // of the result.
    if (entry.pointCount > 0) {
      // Three points take 12 bytes, decoded as pairs at offsets 0, 4 and 8.
      bytes.assign(static_cast<std::size_t>(entry.pointCount) * kBytesPerPair, 0);
      library->strokeFile.Seek(entry.strokeOffset);
      library->strokeFile.Read(bytes);
      for (std::size_t i = 0; i < bytes.size(); i += kBytesPerPair) {
        symbol.pairs.push_back({LittleEndian16(&bytes[i]), LittleEndian16(&bytes[i + 2])});
      }
    }
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

}  // namespace morvetha::tools

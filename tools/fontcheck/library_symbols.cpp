#include "tools/fontcheck/library_symbols.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "symbols/symbol_library.h"

namespace morvetha::tools {

namespace {

// Symbol n's pairs as the stroke reader gives them; false when it refuses n.
bool ReadPairs(SymbolLibrary& library, int n, PointBuffer& points, std::vector<Pair>& pairs) {
  if (!ReadSymbolPoints(library, static_cast<std::int16_t>(n), points)) return false;
  const int count = ReadablePairCount(library, n);
  for (int i = 1; i <= count; ++i) {
    pairs.push_back({points.X[static_cast<std::size_t>(i)], points.Y[static_cast<std::size_t>(i)]});
  }
  return true;
}

}  // namespace

std::vector<LibrarySymbol> ReadLibrarySymbols(const std::string& directory) {
  const std::string strokePath = directory + "HERSHEY.002";
  // The editor creates a missing stroke file; a tool leaves the library as
  // it found it.
  if (!std::filesystem::exists(directory + "HERSHEY.001")) {
    throw std::runtime_error(directory + "HERSHEY.001: File not found");
  }
  if (!std::filesystem::exists(strokePath)) {
    throw std::runtime_error(strokePath + ": File not found");
  }
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, directory);

  const int records = LastReadableSymbol(*library);
  std::vector<LibrarySymbol> symbols;
  symbols.reserve(static_cast<std::size_t>(records));
  auto points = std::make_unique<PointBuffer>();
  for (int n = 1; n <= records; ++n) {
    LibrarySymbol symbol{n, library->SymbolIndex[static_cast<std::size_t>(n)].firstValue, {}};
    symbol.readable = ReadPairs(*library, n, *points, symbol.pairs);
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

}  // namespace morvetha::tools

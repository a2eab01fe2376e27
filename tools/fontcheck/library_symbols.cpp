#include "tools/fontcheck/library_symbols.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "host/memory/memory_host.h"
#include "platform/screen.h"
#include "symbols/symbol_library.h"

namespace morvetha::tools {

namespace {

// The stroke reader writes each offset on a screen; nobody looks at this one.
class StrokeReader {
 public:
  explicit StrokeReader(SymbolLibrary& library) : library_(library), screen_(host_) {}

  // Symbol n's pairs as the editor reads them; false when it is refused.
  bool Read(int n, std::vector<Pair>& pairs) {
    std::int16_t outOfRange = 0;
    ReadSymbolPoints(library_, screen_, static_cast<std::int16_t>(n), points_, outOfRange);
    if (outOfRange != 0) return false;
    const int count = library_.SymbolIndex[static_cast<std::size_t>(n)].pointCount;
    for (int i = 1; i <= count; ++i) {
      pairs.push_back({points_.X[static_cast<std::size_t>(i)], points_.Y[static_cast<std::size_t>(i)]});
    }
    return true;
  }

 private:
  SymbolLibrary& library_;
  MemoryHost host_;
  Screen screen_;
  PointBuffer points_;
};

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
  auto reader = std::make_unique<StrokeReader>(*library);
  for (int n = 1; n <= records; ++n) {
    LibrarySymbol symbol{n, library->SymbolIndex[static_cast<std::size_t>(n)].firstValue, {}};
    symbol.readable = reader->Read(n, symbol.pairs);
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

}  // namespace morvetha::tools

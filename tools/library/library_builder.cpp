#include "library_builder.h"

namespace morvetha::hershey {

namespace {

std::int16_t RealNumber(const JhfGlyph& glyph) {
  return glyph.number == kPlaceholderNumber ? 0 : static_cast<std::int16_t>(glyph.number);
}

void AppendLittleEndian(std::string& bytes, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

}  // namespace

void LibraryBuilder::AddFont(const std::vector<JhfGlyph>& glyphs) {
  ++counts_.files;
  for (const JhfGlyph& glyph : glyphs) {
    ++counts_.glyphs;
    const auto known = byPairs_.find(glyph.pairs);
    if (known != byPairs_.end()) {
      ++counts_.duplicates;
      LibrarySymbol& kept = symbols_[known->second];
      if (kept.firstValue == 0) kept.firstValue = RealNumber(glyph);
      continue;
    }
    if (static_cast<int>(symbols_.size()) == kMaxLibrarySymbols) {
      ++counts_.leftOut;
      continue;
    }
    byPairs_.emplace(glyph.pairs, symbols_.size());
    symbols_.push_back({RealNumber(glyph), static_cast<std::int16_t>(glyph.right - glyph.left), glyph.pairs});
  }
}

std::string LibraryBuilder::IndexFile() const {
  std::string text;
  for (const LibrarySymbol& symbol : symbols_) {
    text += std::to_string(symbol.firstValue) + " " + std::to_string(symbol.secondValue) + " " +
            std::to_string(symbol.pairs.size()) + "\r\n";
  }
  return text;
}

std::string LibraryBuilder::StrokeFile() const {
  std::string bytes;
  for (const LibrarySymbol& symbol : symbols_) {
    for (const auto& [x, y] : symbol.pairs) {
      AppendLittleEndian(bytes, x);
      AppendLittleEndian(bytes, y);
    }
  }
  return bytes;
}

}  // namespace morvetha::hershey

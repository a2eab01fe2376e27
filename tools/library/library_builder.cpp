/*
 * Keeps one symbol for each distinct list of pairs and gives the result in three forms. Symbols
 * are only ever appended, so the places held in the map, and the numbers one above them, stay
 * good. The index holds no offsets: a symbol's strokes start after four bytes for each pair of the
 * symbols before it, so the index and stroke files must go through the symbols in the same order.
 */
#include "library_builder.h"

namespace morvetha::hershey {

namespace {

std::int16_t RealNumber(const SourceGlyph& glyph) {
  return glyph.number == kPlaceholderNumber ? 0 : static_cast<std::int16_t>(glyph.number);
}

// The low byte comes first: -64 is 0xFFC0 and is written as C0 FF.
void AppendLittleEndian(std::string& bytes, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

}  // namespace

void LibraryBuilder::AddFont(const std::vector<SourceGlyph>& glyphs, std::string_view source) {
  ++counts_.files;
  for (const SourceGlyph& glyph : glyphs) Add(glyph, source);
}

int LibraryBuilder::Add(const SourceGlyph& glyph, std::string_view source) {
  ++counts_.glyphs;
  // Looked up before the size check, so a full library still gives the number of a symbol it has.
  // Bounds and names play no part in the match; those of the first glyph stay.
  const auto known = byPairs_.find(glyph.pairs);
  if (known != byPairs_.end()) {
    ++counts_.duplicates;
    LibrarySymbol& kept = symbols_[known->second];
    if (kept.firstValue == 0) kept.firstValue = RealNumber(glyph);
    return static_cast<int>(known->second) + 1;
  }
  if (static_cast<int>(symbols_.size()) == kMaxLibrarySymbols) {
    ++counts_.leftOut;
    return 0;
  }
  // The size before the append is the new symbol's place.
  byPairs_.emplace(glyph.pairs, symbols_.size());
  symbols_.push_back({RealNumber(glyph), static_cast<std::int16_t>(glyph.right - glyph.left), glyph.pairs,
                      std::string(source), glyph.character, glyph.name, glyph.left, glyph.right});
  return static_cast<int>(symbols_.size());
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

std::string LibraryBuilder::SymbolTable() const {
  std::string text = "number\tsource\tcharacter\tname\thershey\tleft\tright\n";
  int number = 0;
  for (const LibrarySymbol& symbol : symbols_) {
    text += std::to_string(++number) + "\t" + symbol.source + "\t" + symbol.character + "\t" + symbol.name + "\t" +
            std::to_string(symbol.firstValue) + "\t" + std::to_string(symbol.left) + "\t" +
            std::to_string(symbol.right) + "\n";
  }
  return text;
}

}  // namespace morvetha::hershey

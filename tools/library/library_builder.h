#pragma once
// Gathers glyphs from several Hershey fonts into one symbol library: each
// distinct glyph once, in the order first met, at most 2000 symbols.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "jhf_reader.h"

namespace morvetha::hershey {

constexpr int kMaxLibrarySymbols = 2000;

struct LibrarySymbol {
  // The glyph's Hershey number, 0 when no source gives a real one.
  std::int16_t firstValue = 0;
  // The glyph's advance width: right bound - left bound.
  std::int16_t secondValue = 0;
  std::vector<Pair> pairs;
};

struct LibraryCounts {
  int files = 0;
  int glyphs = 0;
  int duplicates = 0;  // glyphs whose pairs an earlier symbol already has
  int leftOut = 0;     // distinct glyphs met after the library was full
};

class LibraryBuilder {
 public:
  // Adds one font's glyphs in their order. A glyph with the same pairs as
  // a kept symbol is dropped; its real glyph number is kept when the
  // symbol has none yet.
  void AddFont(const std::vector<JhfGlyph>& glyphs);

  const std::vector<LibrarySymbol>& symbols() const { return symbols_; }
  const LibraryCounts& counts() const { return counts_; }

  // The index file: one "first second count" record a line, CR LF.
  std::string IndexFile() const;
  // The stroke file: every symbol's pairs in order, 16-bit little-endian.
  std::string StrokeFile() const;

 private:
  std::vector<LibrarySymbol> symbols_;
  std::map<std::vector<Pair>, std::size_t> byPairs_;
  LibraryCounts counts_;
};

}  // namespace morvetha::hershey

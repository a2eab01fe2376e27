#pragma once
// Gathers glyphs from several sources into one symbol library: each
// distinct glyph once, numbered in the order first met, at most 2000
// symbols. Sources are added in the order given, so a library made from
// sources A then B gives every symbol of A the number and the pairs that A
// alone gives it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "jhf_reader.h"
#include "source_glyph.h"

namespace morvetha::hershey {

constexpr int kMaxLibrarySymbols = 2000;

struct LibrarySymbol {
  // The glyph's Hershey number, 0 when no source gives a real one.
  std::int16_t firstValue = 0;
  // The glyph's advance width: right bound - left bound.
  std::int16_t secondValue = 0;
  std::vector<Pair> pairs;
  // Where it came from, for the symbol table: the first source that gave it.
  std::string source;
  std::string character;
  std::string name;
  int left = 0;
  int right = 0;
};

struct LibraryCounts {
  int files = 0;
  int glyphs = 0;
  int duplicates = 0;  // glyphs whose pairs an earlier symbol already has
  int leftOut = 0;     // distinct glyphs met after the library was full
};

class LibraryBuilder {
 public:
  // Adds one source's glyphs in their order, as Add does; `source` is the
  // file's name without folders.
  void AddFont(const std::vector<SourceGlyph>& glyphs, std::string_view source = "");

  // Adds one glyph and returns its symbol number (from 1): a new one, or
  // the kept symbol's when one has the same pairs (its real glyph number is
  // taken when the symbol has none yet); 0 when the library is full.
  int Add(const SourceGlyph& glyph, std::string_view source);

  const std::vector<LibrarySymbol>& symbols() const { return symbols_; }
  const LibraryCounts& counts() const { return counts_; }

  // The index file: one "first second count" record a line, CR LF.
  std::string IndexFile() const;
  // The stroke file: every symbol's pairs in order, 16-bit little-endian.
  std::string StrokeFile() const;
  // The symbol table SYMBOLS.TSV (docs/library-table.md): a heading, then
  // one line per symbol, TAB between fields, LF line ends.
  std::string SymbolTable() const;

 private:
  std::vector<LibrarySymbol> symbols_;
  std::map<std::vector<Pair>, std::size_t> byPairs_;
  LibraryCounts counts_;
};

}  // namespace morvetha::hershey

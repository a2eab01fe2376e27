#pragma once
// The symbol table beside a library: SYMBOLS.TSV, one line per symbol
// (docs/library-table.md), with what HERSHEY.001 and HERSHEY.002 do not
// keep: where each symbol came from and its own left and right bounds.

#include <optional>
#include <string>
#include <vector>

namespace morvetha::tools {

struct TableSymbol {
  int number = 0;
  std::string source;     // the file it was converted from, or "compose"
  std::string character;  // the character it draws, UTF-8, or empty
  std::string name;       // its glyph name in its source, or empty
  int hershey = 0;        // its Hershey glyph number, 0 for none
  int left = 0;           // its own bounds, x to the right
  int right = 0;
};

struct LibraryTable {
  std::vector<TableSymbol> symbols;  // symbols[n - 1] is symbol n
  // Why the library has no table ("no SYMBOLS.TSV", "line 7: ..."), empty
  // when it has one. A table with a bad line counts as none at all.
  std::string problem;

  const TableSymbol* Find(int number) const;
};

inline constexpr const char* kLibraryTableName = "SYMBOLS.TSV";

// Reads directory + "SYMBOLS.TSV"; `directory` ends in its separator, as
// the loader takes it.
LibraryTable ReadLibraryTable(const std::string& directory);

// The table from the file's text.
LibraryTable ParseLibraryTable(const std::string& text);

}  // namespace morvetha::tools

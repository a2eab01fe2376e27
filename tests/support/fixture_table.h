#pragma once
// The symbol table beside a fixture library (SYMBOLS.TSV), written by the
// tests themselves.

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_library.h"

namespace morvetha::testing {

// One line of the table: a symbol's own bounds and where it came from.
struct TableLine {
  int left = 0;
  int right = 0;
  const char* character = "";
  const char* source = "test.jhf";
};

// Writes SYMBOLS.TSV for symbols 1, 2, ... into `folder`: the heading, then
// one line per symbol with its Hershey number 0.
inline void WriteSymbolTable(const std::filesystem::path& folder, const std::vector<TableLine>& lines) {
  std::string table = "number\tsource\tcharacter\tname\thershey\tleft\tright\n";
  int number = 0;
  for (const TableLine& line : lines) {
    table += std::to_string(++number) + '\t' + line.source + '\t' + line.character + "\t\t0\t" +
             std::to_string(line.left) + '\t' + std::to_string(line.right) + '\n';
  }
  WriteBytes(folder / "SYMBOLS.TSV", table);
}

}  // namespace morvetha::testing

/*
 * Reads the tab-separated table that describes the library's symbols, one line per symbol under a
 * fixed heading. The file is read whole, cut into lines and then into fields, and the numbers must
 * run 1, 2, 3 without gaps, which lets Find go straight to a symbol by index. Failures are not
 * thrown: the first one empties the table and is told in `problem`.
 */
#include "tools/fontcheck/library_table.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

namespace morvetha::tools {

namespace {

constexpr std::string_view kHeading = "number\tsource\tcharacter\tname\thershey\tleft\tright";
constexpr std::size_t kFields = 7;

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // Without a further tab the count is huge and substr stops at the line's end. Empty fields are
    // kept, so "a", two tabs and "b" give three fields.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool Integer(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole field must be the number: "12x", " 12", "+12" and values too big for an int are
  // refused, while "-12" is accepted.
  return !text.empty() && error == std::errc() && at == end;
}

// The symbol of one line, or why the line cannot be read.
std::string ReadLine(std::string_view line, int expectedNumber, TableSymbol& symbol) {
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != kFields) {
    return std::to_string(fields.size()) + " fields where the table has " + std::to_string(kFields);
  }
  if (!Integer(fields[0], symbol.number) || symbol.number != expectedNumber) {
    return "the number \"" + std::string(fields[0]) + "\" where " + std::to_string(expectedNumber) + " comes next";
  }
  if (!Integer(fields[4], symbol.hershey) || !Integer(fields[5], symbol.left) ||
      !Integer(fields[6], symbol.right)) {
    return "the hershey, left and right fields are not all whole numbers";
  }
  symbol.source = fields[1];
  symbol.character = fields[2];
  symbol.name = fields[3];
  return "";
}

}  // namespace

const TableSymbol* LibraryTable::Find(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > symbols.size()) return nullptr;
  // Symbol 1 is in slot 0; ReadLine's check of the running number guarantees this.
  return &symbols[static_cast<std::size_t>(number) - 1];
}

LibraryTable ParseLibraryTable(const std::string& text) {
  LibraryTable table;
  std::string_view rest = text;
  int lineNumber = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // Only the line feed is cut off, so a carriage return before it would stay in the line and
    // make the heading differ.
    const std::string_view line = rest.substr(0, end);
    // A line feed at the end of the file leaves nothing and adds no line, but an empty line in
    // between is read and fails with 1 field.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNumber;
    std::string problem;
    if (lineNumber == 1) {
      if (line != kHeading) problem = "the heading is not the table's";
    } else {
      TableSymbol symbol;
      problem = ReadLine(line, lineNumber - 1, symbol);
      table.symbols.push_back(std::move(symbol));
    }
    if (!problem.empty()) {
      return {{}, std::string(kLibraryTableName) + " line " + std::to_string(lineNumber) + ": " + problem};
    }
  }
  if (lineNumber == 0) table.problem = std::string(kLibraryTableName) + " is empty";
  return table;
}

LibraryTable ReadLibraryTable(const std::string& directory) {
  std::ifstream in(directory + kLibraryTableName, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) return {{}, "no " + std::string(kLibraryTableName) + " beside the library"};
  return ParseLibraryTable(text);
}

}  // namespace morvetha::tools

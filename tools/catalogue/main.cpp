// morvetha-catalogue: the printable catalogue of a symbol library; the
// usage below says how.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "platform/errors.h"
#include "tools/catalogue/catalogue_pages.h"
#include "tools/command_line/command_line.h"
#include "tools/command_line/whole_file.h"
#include "tools/fontcheck/library_symbols.h"

namespace {

namespace cli = morvetha::cli;

constexpr const char* kName = "morvetha-catalogue";
constexpr const char* kUsage =
    "usage: morvetha-catalogue LIBRARY-DIRECTORY OUTPUT-DIRECTORY [--columns N] [--rows N]\n"
    "  Draws every symbol of the library in LIBRARY-DIRECTORY (HERSHEY.001, HERSHEY.002)\n"
    "  with its number, N columns by N rows to a page (10 by 10, at most 100), as\n"
    "  catalogue-001.svg, catalogue-001.png, ... in OUTPUT-DIRECTORY, which is made if\n"
    "  missing. Exit status 0 when written, 1 when a file cannot be read or written,\n"
    "  2 for a wrong command line.\n";
// Both take a value, so the parser stores the argument that follows each.
constexpr cli::Option kOptions[] = {{"--columns", true}, {"--rows", true}};

// Accepts a whole decimal number from 1 to 100 and leaves value alone otherwise. An end still at
// the start means no digits, as in "abc"; an end before the terminator means trailing text, as in
// "10x". A number too large for long comes back from strtol as its limit and fails the range test.
bool ParseCount(const std::string& text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || parsed < 1 || parsed > 100) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvetha::tools;
  // The minimum and maximum of two operands make the reads of operands 0 and 1 below valid.
  const cli::Program program{kName, kUsage, kOptions, 2, 2};
  cli::ParsedLine line;
  // Tests whether there is a status, not its value: the 0 returned after --help must end the
  // program too.
  if (const auto status = cli::ParseCommandLine(program, cli::Arguments(argc, argv), line, std::cout, std::cerr)) {
    return *status;
  }
  CatalogueLayout layout;
  // Options are applied in order, so a repeated one takes its last value. The parser lets through
  // only the two names above, so whatever is not --columns is --rows.
  for (const auto& [option, value] : line.options) {
    if (!ParseCount(value, option == "--columns" ? layout.columns : layout.rows)) {
      std::fprintf(stderr, "%s: %s needs a number from 1 to 100, not \"%s\"\n%s", kName, option.c_str(),
                   value.c_str(), kUsage);
      return 2;
    }
  }
  std::string library = line.operands[0];
  const std::string& output = line.operands[1];
  // The loader joins the directory to the file names as it stands.
  if (library.back() != '/') library += '/';
  try {
    std::vector<LibrarySymbol> symbols;
    try {
      // Checking both files first gives an error that names the one at fault, before the loader
      // runs.
      for (const char* file : {"HERSHEY.001", "HERSHEY.002"}) cli::CheckReadable(library + file);
      symbols = ReadLibrarySymbols(library);
    } catch (const morvetha::PlatformError& failure) {
      // Adds the path to the loader's failure. It is thrown from inside the inner handler, so the
      // outer one prints it and returns 1.
      throw cli::FileError(library + "HERSHEY.001: " + failure.what());
    }
    // A library without its table (an older one) is drawn without characters.
    const LibraryTable table = ReadLibraryTable(library);
    // A table with a problem is passed as nullptr, which drops the characters, their key sentence
    // and the source titles but still draws each symbol.
    const int pages = WriteCatalogue(symbols, layout, output, table.problem.empty() ? &table : nullptr);
    std::printf("%zu symbols on %d pages in %s\n", symbols.size(), pages, output.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", kName, error.what());
    return 1;
  }
}

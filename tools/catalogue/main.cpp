// morvetha-catalogue LIBRARY-DIRECTORY OUTPUT-DIRECTORY [--columns N] [--rows N]
//
// Renders the symbol library in LIBRARY-DIRECTORY as catalogue-001.svg,
// catalogue-001.png, ... in OUTPUT-DIRECTORY. Exit status 0 on success,
// 1 when the library cannot be read or the pages cannot be written, 2 on a
// wrong command line.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "tools/catalogue/catalogue_pages.h"
#include "tools/catalogue/library_symbols.h"

namespace {

constexpr const char* kUsage =
    "usage: morvetha-catalogue LIBRARY-DIRECTORY OUTPUT-DIRECTORY [--columns N] [--rows N]\n";

bool ParseCount(const char* text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < 1 || parsed > 100) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvetha::tools;
  CatalogueLayout layout;
  std::string library;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    int* count = argument == "--columns" ? &layout.columns : argument == "--rows" ? &layout.rows : nullptr;
    if (count != nullptr) {
      if (i + 1 >= argc || !ParseCount(argv[++i], *count)) {
        std::fprintf(stderr, "%s needs a number from 1 to 100\n%s", argv[i - 1], kUsage);
        return 2;
      }
    } else if (library.empty()) {
      library = argument;
    } else if (output.empty()) {
      output = argument;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (library.empty() || output.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The editor joins the typed directory to the file names as it stands.
  if (library.back() != '/') library += '/';
  try {
    const std::vector<CatalogueSymbol> symbols = ReadLibrarySymbols(library);
    const int pages = WriteCatalogue(symbols, layout, output);
    std::printf("%zu symbols on %d pages in %s\n", symbols.size(), pages, output.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "morvetha-catalogue: %s: %s\n", library.c_str(), error.what());
    return 1;
  }
}

// Builds the editor's symbol library from Hershey fonts in the JHF format.

#include <iostream>
#include <string>
#include <vector>

#include "convert.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER FONT.jhf...\n";
    return 2;
  }
  const std::vector<std::string> fonts(argv + 2, argv + argc);
  return morvetha::hershey::ConvertFonts(fonts, argv[1], std::cout, std::cerr);
}

// Writes a font file from a text map of codes to symbols.

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/fontscript/run_font_script.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return morvetha::RunFontScript(arguments, std::cout, std::cerr);
}

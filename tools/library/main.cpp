// Builds the editor's symbol library from Hershey fonts (JHF), SVG stroke
// fonts and a compose list.

#include <iostream>
#include <string_view>
#include <vector>

#include "converter_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return morvetha::hershey::RunConverter(arguments, std::cout, std::cerr);
}

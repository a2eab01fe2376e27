#pragma once

#include <string>

#include "editor/program.h"

namespace morvetha {

// Clears the screen, writes the intro text and returns the typed data
// directory.
std::string ShowIntro(Program& program);

// Clears the whole screen and writes the six help lines on rows 1 to 6.
void ShowHelp(Program& program);

}  // namespace morvetha

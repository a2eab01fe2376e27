#pragma once
// The editor started with a file: a saved font or a map (told apart by the
// font file's marker), whose assignments it continues.

#include <string>

#include "editor/program.h"

namespace morvetha {

// Sets the assignments from `file` over the loaded library and notes them
// as kept in a file. A font's codes get the lowest symbol whose pairs are
// theirs (symbol_matcher.h), and its data words seed the font image, so
// that the first save of a font whose every code matched writes its bytes
// again. A map's codes get their symbols. Codes that match no symbol, and
// map lines naming a symbol the library does not hold, stay 0. Returns the
// notice for what was left out, or why nothing was taken (the file cannot
// be read, is no whole font, or has a bad map line); empty when all was.
std::string ContinueFrom(Program& program, const std::string& file);

}  // namespace morvetha

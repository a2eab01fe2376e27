#pragma once
// The command line of the font script tool:
//
//   morvetha-fontscript MAP LIBRARY_DIR OUTPUT
//
// Reads the map, reports every bad line as "MAP:line: what is wrong" and
// writes nothing when there is one; otherwise writes OUTPUT from the
// library in LIBRARY_DIR (a "/" is added when the folder does not end in
// one), reports what the font cannot hold as "MAP:line: warning: ..." and
// prints what it wrote; a font that holds no code is written with a
// warning. Messages go to `err`, the summary and --help, --version to
// `out`. Returns the exit status: 0 when written (and for --help and
// --version), 1 when not, 2 for a wrong command line.

#include <ostream>
#include <span>
#include <string_view>

namespace morvetha {

int RunFontScript(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace morvetha

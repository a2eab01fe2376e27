#pragma once
// The converter's whole run: Hershey fonts (JHF) and SVG stroke fonts in,
// a symbol library out.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace morvetha::hershey {

// Reads the sources in the order given (a name ending in .svg as an SVG
// font, any other as a JHF font), then the compose list when
// `composeList` names one, builds the library and writes HERSHEY.001,
// HERSHEY.002 and the symbol table SYMBOLS.TSV into `folder` (created when
// missing). Tells on `out` what it read and wrote and returns 0. On a
// malformed line ("file:line: what is wrong"), or a file that cannot be
// read or written (its path and the system's reason), it tells `err` in
// one line, writes nothing and returns 1.
int ConvertFonts(const std::vector<std::string>& sources, const std::filesystem::path& folder, std::ostream& out,
                 std::ostream& err, const std::string& composeList = "");

}  // namespace morvetha::hershey

#pragma once
// The converter's whole run: Hershey fonts in, a symbol library out.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace morvetha::hershey {

// Reads the JHF files `fonts` in the order of their names, builds the
// library and writes HERSHEY.001 and HERSHEY.002 into `folder` (created
// when missing). Tells on `out` what it read and wrote and returns 0. On a
// malformed line ("file:line: what is wrong"), or a file that cannot be
// read or written, it tells `err`, writes nothing and returns 1.
int ConvertFonts(std::vector<std::string> fonts, const std::filesystem::path& folder, std::ostream& out,
                 std::ostream& err);

}  // namespace morvetha::hershey

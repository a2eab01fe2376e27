#pragma once
// The converter's command line.

#include <ostream>
#include <span>
#include <string_view>

namespace morvetha::hershey {

// morvetha-hershey [--compose LIST] OUTPUT_FOLDER SOURCE...: --help and -h
// print the usage on `out` (0), --version the name and version (0); an
// unknown option or too few arguments print the problem and the usage on
// `err` (2); otherwise the conversion's own status (0, or 1 with one line).
int RunConverter(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace morvetha::hershey

#pragma once
// morvetha-plot as a whole: the command line in; the plot file, warnings
// and the summary line out. Returns the exit status: 0 written, 1 bad
// input (nothing written), 2 a wrong command line.

#include <ostream>
#include <span>
#include <string_view>

namespace morvetha::tools {

int RunPlot(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace morvetha::tools

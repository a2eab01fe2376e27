// morvetha-plot FONT [TEXT...] -o OUT: text set with a saved font, as SVG,
// HPGL or G-code for a pen plotter.

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/plot/run_plot.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return morvetha::tools::RunPlot(arguments, std::cout, std::cerr);
}

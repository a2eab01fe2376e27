#pragma once
// The command line of morvetha-plot: FONT [TEXT...] -o OUT and options.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/plot/plot_formats.h"
#include "tools/plot/text_layout.h"

namespace morvetha::tools {

extern const char* const kPlotUsage;

struct PlotCommand {
  std::string font;
  std::string output;
  PlotFormat format = PlotFormat::Svg;
  std::vector<std::string_view> words;  // the text, joined by blanks
  std::optional<std::string> text_file;
  std::optional<std::string> library;  // space by the symbols of this library
  LayoutOptions layout;  // the paper already turned for --landscape
  bool optimize = true;
  double speed_down_mm_s = 25;
  double speed_up_mm_s = 75;
  GcodePen pen = ServoPen();
};

struct ParsedCommand {
  enum class Kind { Plot, Help, Version, Wrong };
  Kind kind = Kind::Plot;
  PlotCommand command;
  std::string problem;  // for Wrong: "unknown option --x"
};

ParsedCommand ParsePlotCommand(std::span<const std::string_view> arguments);

}  // namespace morvetha::tools

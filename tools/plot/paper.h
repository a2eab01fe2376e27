#pragma once
// Paper sizes by name or as WIDTHxHEIGHT in millimetres.

#include <optional>
#include <string_view>

namespace morvetha::tools {

// Ten metres of roll paper: beyond any plotter, and well inside the range
// of the plotter units. No length on the paper is longer.
inline constexpr double kLargestPaper_mm = 10000;

struct PaperSize {
  double width_mm = 210;
  double height_mm = 297;
};

// A4, A3, A5, letter, tabloid (any case), or "WxH" with two positive
// numbers of millimetres up to 10 metres; nothing for anything else.
std::optional<PaperSize> ParsePaper(std::string_view text);

// A finite number written in full ("5", "0.5", "1e1") that is more than 0
// (or at least 0 when `zero_allowed`), or nothing.
std::optional<double> ParsePositive(std::string_view text, bool zero_allowed = false);

}  // namespace morvetha::tools

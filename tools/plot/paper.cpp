/*
 * Reads paper sizes and the command line's numbers strictly: text that is not consumed to its end
 * gives nothing instead of a partial value.
 */
#include "tools/plot/paper.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace morvetha::tools {
namespace {

struct NamedPaper {
  std::string_view name;
  PaperSize size;
};

constexpr std::array<NamedPaper, 5> kPapers{{
    {"a4", {210, 297}},
    {"a3", {297, 420}},
    {"a5", {148, 210}},
    {"letter", {215.9, 279.4}},
    {"tabloid", {279.4, 431.8}},
}};

}  // namespace

std::optional<double> ParsePositive(std::string_view text, bool zero_allowed) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes no leading blank or plus sign, but it does read "inf" and "nan", which
  // isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      (value == 0 && !zero_allowed)) {
    return std::nullopt;
  }
  return value;
}

std::optional<PaperSize> ParsePaper(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedPaper& paper : kPapers) {
    if (lower == paper.name) return paper.size;
  }
  const auto by = lower.find('x');
  if (by == std::string::npos) return std::nullopt;
  // "210X297" is lowered first and splits at the first x into 210 and 297. In "1x2x3" the second
  // part is "2x3", which does not parse to its end, so the whole is refused.
  const auto width = ParsePositive(std::string_view(lower).substr(0, by));
  const auto height = ParsePositive(std::string_view(lower).substr(by + 1));
  if (!width || !height || *width > kLargestPaper_mm || *height > kLargestPaper_mm) return std::nullopt;
  return PaperSize{*width, *height};
}

}  // namespace morvetha::tools

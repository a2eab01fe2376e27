#include "tools/plot/type_metrics.h"

#include <algorithm>

namespace morvetha::tools {
namespace {

constexpr int kFirstCapital = 'A', kLastCapital = 'Z';

// The middle value: one odd capital (a Q's tail, a J's descent) does not
// move the measure.
int Median(std::vector<int> values) {
  // Needs at least one value. Feet of 0, -7 and 0 give 0; of an even count, the upper of the two
  // middle values is taken.
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

std::optional<TypeMetrics> MeasureType(const std::vector<FontGlyph>& glyphs) {
  std::vector<int> feet, tops;
  const FontGlyph* tallest = nullptr;
  for (const FontGlyph& glyph : glyphs) {
    if (glyph.bounds.empty || glyph.bounds.height() == 0) continue;
    if (glyph.code >= kFirstCapital && glyph.code <= kLastCapital) {
      feet.push_back(glyph.bounds.minY);
      tops.push_back(glyph.bounds.maxY);
    }
    if (tallest == nullptr || glyph.bounds.height() > tallest->bounds.height()) tallest = &glyph;
  }
  if (tallest == nullptr) return std::nullopt;
  TypeMetrics metrics;
  metrics.baseline = feet.empty() ? tallest->bounds.minY : Median(feet);
  const int top = tops.empty() ? tallest->bounds.maxY : Median(tops);
  // Keeps cap_height above 0, because LayOutText divides by it.
  if (top <= metrics.baseline) return std::nullopt;
  metrics.cap_height = top - metrics.baseline;
  int highest = metrics.baseline, lowest = metrics.baseline;
  for (const FontGlyph& glyph : glyphs) {
    // Flat symbols, passed over in the first pass, count here: a bar above the capitals still
    // raises the ascent.
    if (glyph.bounds.empty) continue;
    highest = std::max(highest, glyph.bounds.maxY);
    lowest = std::min(lowest, glyph.bounds.minY);
  }
  metrics.ascent = highest - metrics.baseline;
  metrics.descent = metrics.baseline - lowest;
  return metrics;
}

}  // namespace morvetha::tools

#pragma once
// The pixels of a straight line between two integer pixel positions, cut to
// a rectangle without walking the part outside it.
//
// The line steps one pixel at a time along its longer axis (x when both are
// equally long); at step i of n its offset along the other axis, of total
// length m, is i * m / n rounded to nearest, a half away from the start:
// floor((2 i m + n) / (2 n)). Both ends are pixels of the line, and a line
// of length 0 is one pixel.
//
// ForEachClippedLinePixel visits, in order from the start, exactly those
// pixels of the whole line that lie inside the rectangle, finding the first
// and last of them analytically. Coordinates must lie within
// +-kLineCoordinateLimit so that the arithmetic stays inside 64 bits.

#include <algorithm>
#include <cstdint>

namespace morvetha {

inline constexpr std::int64_t kLineCoordinateLimit = std::int64_t{1} << 29;

// Inclusive pixel bounds.
struct PixelBox {
  std::int64_t left, top, right, bottom;
};

namespace line_detail {

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
constexpr std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The range of distances along an axis, starting at `from` and moving in
// direction `step` (+1 or -1), that land inside [low, high].
inline void DistanceRange(std::int64_t from, int step, std::int64_t low, std::int64_t high,
                          std::int64_t& first, std::int64_t& last) {
  first = step > 0 ? low - from : from - high;
  last = step > 0 ? high - from : from - low;
}

}  // namespace line_detail

template <typename Plot>
void ForEachClippedLinePixel(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                             const PixelBox& box, Plot&& plot) {
  using namespace line_detail;
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Name the axes major (the stepping one) and minor.
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t minorStart = xMajor ? y0 : x0;
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const int majorStep = majorDelta < 0 ? -1 : 1;
  const int minorStep = minorDelta < 0 ? -1 : 1;
  const std::int64_t n = majorDelta < 0 ? -majorDelta : majorDelta;
  const std::int64_t m = minorDelta < 0 ? -minorDelta : minorDelta;
  const std::int64_t majorLow = xMajor ? box.left : box.top;
  const std::int64_t majorHigh = xMajor ? box.right : box.bottom;
  const std::int64_t minorLow = xMajor ? box.top : box.left;
  const std::int64_t minorHigh = xMajor ? box.bottom : box.right;

  // Steps whose major coordinate is inside.
  std::int64_t first = 0, last = 0;
  DistanceRange(majorStart, majorStep, majorLow, majorHigh, first, last);
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, n);
  // Minor offsets that are inside, turned into steps.
  std::int64_t kFirst = 0, kLast = 0;
  DistanceRange(minorStart, minorStep, minorLow, minorHigh, kFirst, kLast);
  kFirst = std::max<std::int64_t>(kFirst, 0);
  kLast = std::min(kLast, m);
  if (kFirst > kLast) return;
  if (m > 0) {
    // offset(i) >= k  <=>  2 i m + n >= 2 n k;  offset(i) <= k  <=>  2 i m < 2 n k + n.
    first = std::max(first, CeilDiv(2 * n * kFirst - n, 2 * m));
    last = std::min(last, CeilDiv(2 * n * kLast + n, 2 * m) - 1);
  }
  if (first > last) return;

  // Walk the steps inside, carrying the rounding remainder.
  const std::int64_t twoN = 2 * n;
  std::int64_t numerator = 2 * first * m + n;
  std::int64_t offset = n > 0 ? numerator / twoN : 0;
  std::int64_t remainder = n > 0 ? numerator % twoN : 0;
  std::int64_t major = majorStart + majorStep * first;
  std::int64_t minor = minorStart + minorStep * offset;
  for (std::int64_t i = first; i <= last; ++i) {
    if (xMajor) plot(major, minor);
    else plot(minor, major);
    major += majorStep;
    remainder += 2 * m;
    if (m > 0 && remainder >= twoN) {
      remainder -= twoN;
      minor += minorStep;
    }
  }
}

}  // namespace morvetha

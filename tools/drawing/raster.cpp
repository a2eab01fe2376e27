/*
 * Draws lines by stepping from pixel to pixel and stamping a square pen at each step. Frame goes
 * through Line, Line through Stamp and Stamp through Set, so clipping happens in one place and
 * shapes may run off the picture.
 */
#include "tools/drawing/raster.h"

#include <cstdlib>

namespace morvetha::tools {

Raster::Raster(int width, int height, std::uint8_t background)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

void Raster::Set(int x, int y, std::uint8_t level) {
  // Without this test an x beyond the right edge would land in the next row.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = level;
}

void Raster::Stamp(int x, int y, int pen_px, std::uint8_t level) {
  // A pen of 3 covers offsets -1 to 1, a pen of 4 covers -1 to 2.
  const int first = -(pen_px - 1) / 2;
  for (int dy = first; dy < first + pen_px; ++dy) {
    for (int dx = first; dx < first + pen_px; ++dx) Set(x + dx, y + dy, level);
  }
}

void Raster::Line(int x0, int y0, int x1, int y1, int pen_px, std::uint8_t level) {
  // Bresenham's walk, exact in integers.
  const int dx = std::abs(x1 - x0);
  // Kept negative, so that error holds the balance of both axes. From (0, 0) to (3, 1) the walk
  // visits (0, 0), (1, 0), (2, 1), (3, 1).
  const int dy = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Stamp(x0, y0, pen_px, level);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
}

void Raster::Frame(int x0, int y0, int x1, int y1, std::uint8_t level) {
  Line(x0, y0, x1, y0, 1, level);
  Line(x1, y0, x1, y1, 1, level);
  Line(x1, y1, x0, y1, 1, level);
  Line(x0, y1, x0, y0, 1, level);
}

}  // namespace morvetha::tools

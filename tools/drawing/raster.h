#pragma once
// A grey-level picture drawn with plain integer line drawing: no
// anti-aliasing, so the same input always gives the same pixels.

#include <cstdint>
#include <vector>

namespace morvetha::tools {

// Grey levels used by the tools' pictures.
inline constexpr std::uint8_t kPaper = 255;
inline constexpr std::uint8_t kInk = 0;
inline constexpr std::uint8_t kFaintInk = 128;
inline constexpr std::uint8_t kRule = 208;

class Raster {
 public:
  Raster(int width, int height, std::uint8_t background = kPaper);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Points outside the picture are dropped.
  void Set(int x, int y, std::uint8_t level);
  // A square pen of pen_px pixels, its top left corner (pen_px - 1) / 2
  // pixels up and left of (x, y).
  void Stamp(int x, int y, int pen_px, std::uint8_t level);
  // Every pixel of the line from (x0, y0) to (x1, y1), both ends included.
  void Line(int x0, int y0, int x1, int y1, int pen_px, std::uint8_t level);
  // The outline of the rectangle with the given corners, one pixel wide.
  void Frame(int x0, int y0, int x1, int y1, std::uint8_t level);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace morvetha::tools

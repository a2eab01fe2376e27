#include "host/sdl/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace morvetha {
namespace {

// Window pixel w shows frame pixel w * frame / window (rounded down), so the
// first window pixel showing frame pixel f is ceil(f * window / frame).
int FirstWindowPixel(int frame_pixel, int frame_size, int window_size) {
  const std::int64_t scaled = static_cast<std::int64_t>(frame_pixel) * window_size;
  return static_cast<int>((scaled + frame_size - 1) / frame_size);
}

int FramePixelOf(int window_pixel, int frame_size, int window_size) {
  return static_cast<int>(static_cast<std::int64_t>(window_pixel) * frame_size / window_size);
}

}  // namespace

PixelRect WindowRectOf(PixelRect changed, int frame_width, int frame_height, int window_width,
                       int window_height) {
  const int x0 = std::max(changed.x, 0);
  const int y0 = std::max(changed.y, 0);
  const int x1 = std::min(changed.x + changed.width, frame_width);
  const int y1 = std::min(changed.y + changed.height, frame_height);
  if (x0 >= x1 || y0 >= y1 || window_width <= 0 || window_height <= 0) return {};
  const int left = FirstWindowPixel(x0, frame_width, window_width);
  const int top = FirstWindowPixel(y0, frame_height, window_height);
  const int right = FirstWindowPixel(x1, frame_width, window_width);
  const int bottom = FirstWindowPixel(y1, frame_height, window_height);
  return {left, top, right - left, bottom - top};
}

template <typename Pixel>
PixelRect ScaleFrameRect(const FrameView& frame, PixelRect changed,
                         const std::array<Pixel, 16>& colours, const PixelTarget<Pixel>& target) {
  const PixelRect rect = WindowRectOf(changed, frame.width, frame.height, target.width, target.height);
  if (rect.empty()) return rect;
  int last_frame_row = -1;
  const Pixel* last_row = nullptr;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    Pixel* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
    const int frame_row = FramePixelOf(y, frame.height, target.height);
    if (frame_row == last_frame_row) {
      std::memcpy(row + rect.x, last_row + rect.x, sizeof(Pixel) * static_cast<std::size_t>(rect.width));
    } else {
      const std::uint8_t* source = frame.pixels + static_cast<std::ptrdiff_t>(frame_row) * frame.width;
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        row[x] = colours[source[FramePixelOf(x, frame.width, target.width)] & 15];
      }
    }
    last_frame_row = frame_row;
    last_row = row;
  }
  return rect;
}

template PixelRect ScaleFrameRect(const FrameView&, PixelRect, const std::array<std::uint16_t, 16>&,
                                  const PixelTarget<std::uint16_t>&);
template PixelRect ScaleFrameRect(const FrameView&, PixelRect, const std::array<std::uint32_t, 16>&,
                                  const PixelTarget<std::uint32_t>&);

}  // namespace morvetha

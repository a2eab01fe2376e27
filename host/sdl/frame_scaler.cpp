/*
 * Redraws the part of a window area that shows a changed frame rectangle. WindowRectOf turns the
 * frame rectangle into window coordinates, and ScaleFrameRect clips that to the target and looks
 * up the frame pixel behind each window pixel. The two rounding helpers are inverses, so a partial
 * redraw gives the same pixels as a full one.
 */
#include "host/sdl/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace morvetha {
namespace {

// Pixel a of the area shows frame pixel a * frame / area (rounded down), so
// the first area pixel showing frame pixel f is ceil(f * area / frame).
int FirstAreaPixel(int frame_pixel, int frame_size, int area_size) {
  // For 200 frame rows in 700 area rows, frame rows 1 and 2 start at area rows 4 and 7, so row 0
  // fills four and row 1 three.
  const std::int64_t scaled = static_cast<std::int64_t>(frame_pixel) * area_size;
  return static_cast<int>((scaled + frame_size - 1) / frame_size);
}

int FramePixelOf(int area_pixel, int frame_size, int area_size) {
  return static_cast<int>(static_cast<std::int64_t>(area_pixel) * frame_size / area_size);
}

}  // namespace

PixelRect WindowRectOf(PixelRect changed, int frame_width, int frame_height, PixelRect area) {
  const int x0 = std::max(changed.x, 0);
  const int y0 = std::max(changed.y, 0);
  const int x1 = std::min(changed.x + changed.width, frame_width);
  const int y1 = std::min(changed.y + changed.height, frame_height);
  if (x0 >= x1 || y0 >= y1 || area.empty()) return {};
  const int left = FirstAreaPixel(x0, frame_width, area.width);
  const int top = FirstAreaPixel(y0, frame_height, area.height);
  // The right and bottom edges are the starts of the next frame pixels, so neighbouring rectangles
  // meet without gap or overlap. When the area is smaller than the frame, a narrow change may
  // cover no window pixel and come out empty.
  const int right = FirstAreaPixel(x1, frame_width, area.width);
  const int bottom = FirstAreaPixel(y1, frame_height, area.height);
  return {area.x + left, area.y + top, right - left, bottom - top};
}

template <typename Pixel>
PixelRect ScaleFrameRect(const FrameView& frame, PixelRect changed, PixelRect area,
                         const std::array<Pixel, 16>& colours, const PixelTarget<Pixel>& target) {
  const PixelRect shown = WindowRectOf(changed, frame.width, frame.height, area);
  const int x0 = std::max(shown.x, 0);
  const int y0 = std::max(shown.y, 0);
  const int x1 = std::min(shown.x + shown.width, target.width);
  const int y1 = std::min(shown.y + shown.height, target.height);
  if (shown.empty() || x0 >= x1 || y0 >= y1) return {};
  int last_frame_row = -1;
  const Pixel* last_row = nullptr;
  for (int y = y0; y < y1; ++y) {
    Pixel* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
    // Never negative: the clipped rectangle starts no higher than the area does.
    const int frame_row = FramePixelOf(y - area.y, frame.height, area.height);
    // A frame row stretched over several window rows is converted once and then copied from the
    // row above. The initial -1 matches no frame row, so the first pass never copies from the null
    // last_row.
    if (frame_row == last_frame_row) {
      std::memcpy(row + x0, last_row + x0, sizeof(Pixel) * static_cast<std::size_t>(x1 - x0));
    } else {
      const std::uint8_t* source = frame.pixels + static_cast<std::ptrdiff_t>(frame_row) * frame.width;
      for (int x = x0; x < x1; ++x) {
        row[x] = colours[source[FramePixelOf(x - area.x, frame.width, area.width)] & 15];
      }
    }
    last_frame_row = frame_row;
    last_row = row;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The template's body is visible only here, so a further pixel type needs its own instantiation to
// link.
template PixelRect ScaleFrameRect(const FrameView&, PixelRect, PixelRect, const std::array<std::uint16_t, 16>&,
                                  const PixelTarget<std::uint16_t>&);
template PixelRect ScaleFrameRect(const FrameView&, PixelRect, PixelRect, const std::array<std::uint32_t, 16>&,
                                  const PixelTarget<std::uint32_t>&);

}  // namespace morvetha

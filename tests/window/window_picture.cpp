// Checks what a window shows against a picture file: the picture scaled by
// nearest pixel to fill the area X Y W H of the window, and black all
// around it.
//
// Usage: window_picture WINDOW-ID PNG X Y W H (on $DISPLAY). Exit status 0
// when every window pixel is as it should be, 1 (with the first wrong
// pixel named) when not, 2 when the window or the file cannot be read.

// Ours first: X11's macros (None, Status) would spoil its names.
#include "host/png/png_file.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The 8 bits of a colour under `mask` of a TrueColor pixel.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s WINDOW-ID PNG X Y W H\n", argv[0]);
    return 2;
  }
  morvetha::RgbImage picture;
  try {
    picture = morvetha::ReadPng(argv[2]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 2;
  }
  const long area_x = std::atol(argv[3]), area_y = std::atol(argv[4]);
  const long area_w = std::atol(argv[5]), area_h = std::atol(argv[6]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
    return 2;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "%s: cannot read the window's pixels\n", argv[0]);
    return 2;
  }
  int status = 0;
  for (int y = 0; y < attributes.height && status == 0; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const morvetha::Rgb shown{static_cast<std::uint8_t>(Channel(pixel, image->red_mask)),
                                static_cast<std::uint8_t>(Channel(pixel, image->green_mask)),
                                static_cast<std::uint8_t>(Channel(pixel, image->blue_mask))};
      morvetha::Rgb expected{0, 0, 0};
      const bool inside = x >= area_x && x < area_x + area_w && y >= area_y && y < area_y + area_h;
      if (inside) {
        expected = picture.At(static_cast<int>((x - area_x) * picture.width / area_w),
                              static_cast<int>((y - area_y) * picture.height / area_h));
      }
      if (shown.r != expected.r || shown.g != expected.g || shown.b != expected.b) {
        std::fprintf(stderr, "window pixel %d,%d of %dx%d (%s the area) is %d,%d,%d, not %d,%d,%d\n", x, y,
                     attributes.width, attributes.height, inside ? "inside" : "outside", shown.r, shown.g,
                     shown.b, expected.r, expected.g, expected.b);
        status = 1;
        break;
      }
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return status;
}

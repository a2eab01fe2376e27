// Compares a window's picture, as xwd dumps it, with frames of the editor:
// the window must show each frame pixel as a block of equal window pixels
// (2 x 2 in the 1280 x 700 window), and, scaled back so, equal one of the
// frames exactly.
//
// Usage: window_picture_check DUMP.xwd FRAME.png... [--scaled OUT.png]
// Exit status 0 when the picture equals one of the frames; 1, with what
// differs from each, when it equals none or a file cannot be read.
// --scaled writes the picture scaled back, to look at.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/png/png_file.h"

namespace morvetha {
namespace {

// The fixed part of an xwd header: 25 big-endian 32-bit fields.
enum XwdField {
  kHeaderSize = 0, kVersion = 1, kFormat = 2, kWidth = 4, kHeight = 5, kByteOrder = 7,
  kBitsPerPixel = 11, kBytesPerLine = 12, kRedMask = 14, kGreenMask = 15, kBlueMask = 16,
  kColourCount = 19, kFieldCount = 25,
};
constexpr std::uint32_t kXwdVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColourEntryBytes = 12;

struct Dump {
  std::vector<std::uint8_t> bytes;
  std::uint32_t Field(int field) const { return BigEndian(4 * static_cast<std::size_t>(field), 4); }
  std::uint32_t BigEndian(std::size_t at, int size) const {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | bytes.at(at + i);
    return value;
  }
};

// The colour's 8 bits out of a pixel, for a mask of 8 contiguous bits.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) throw std::runtime_error("a colour mask is 0");
  int shift = 0;
  while ((mask >> shift & 1) == 0) ++shift;
  return static_cast<std::uint8_t>((pixel & mask) >> shift);
}

RgbImage ReadXwd(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  Dump dump{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
  if (dump.bytes.size() < 4 * kFieldCount) throw std::runtime_error(file + ": not an xwd dump");
  if (dump.Field(kVersion) != kXwdVersion || dump.Field(kFormat) != kZPixmap) {
    throw std::runtime_error(file + ": not a version 7 xwd dump of a colour picture");
  }
  const int bytesPerPixel = static_cast<int>(dump.Field(kBitsPerPixel)) / 8;
  if (bytesPerPixel != 3 && bytesPerPixel != 4) {
    throw std::runtime_error(file + ": " + std::to_string(dump.Field(kBitsPerPixel)) + " bits per pixel");
  }
  const bool mostFirst = dump.Field(kByteOrder) == 1;
  const std::size_t start = dump.Field(kHeaderSize) + kColourEntryBytes * dump.Field(kColourCount);
  const std::size_t line = dump.Field(kBytesPerLine);
  RgbImage image{static_cast<int>(dump.Field(kWidth)), static_cast<int>(dump.Field(kHeight)), {}};
  if (dump.bytes.size() < start + line * image.height) throw std::runtime_error(file + ": cut short");
  image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = start + line * y + static_cast<std::size_t>(x) * bytesPerPixel;
      std::uint32_t pixel = 0;
      for (int i = 0; i < bytesPerPixel; ++i) {
        const std::uint32_t byte = dump.bytes[at + i];
        pixel |= mostFirst ? byte << 8 * (bytesPerPixel - 1 - i) : byte << 8 * i;
      }
      image.rgb.insert(image.rgb.end(), {Channel(pixel, dump.Field(kRedMask)),
                                         Channel(pixel, dump.Field(kGreenMask)),
                                         Channel(pixel, dump.Field(kBlueMask))});
    }
  }
  return image;
}

bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::string Text(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The window's picture with each block of blockW x blockH pixels taken as
// one frame pixel; throws when a block is not of one colour.
RgbImage ScaledBack(const RgbImage& window, int width, int height) {
  if (width == 0 || height == 0 || window.width % width != 0 || window.height % height != 0) {
    throw std::runtime_error("a window of " + std::to_string(window.width) + " x " +
                             std::to_string(window.height) + " does not show a frame of " +
                             std::to_string(width) + " x " + std::to_string(height) + " in whole blocks");
  }
  const int blockW = window.width / width;
  const int blockH = window.height / height;
  RgbImage frame{width, height, {}};
  frame.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb colour = window.At(x * blockW, y * blockH);
      for (int dy = 0; dy < blockH; ++dy) {
        for (int dx = 0; dx < blockW; ++dx) {
          if (!Same(window.At(x * blockW + dx, y * blockH + dy), colour)) {
            throw std::runtime_error("the window's block of frame pixel (" + std::to_string(x) + ", " +
                                     std::to_string(y) + ") is not of one colour");
          }
        }
      }
      frame.rgb.insert(frame.rgb.end(), {colour.r, colour.g, colour.b});
    }
  }
  return frame;
}

// How the picture differs from the frame: the number of pixels and the
// first of them; empty when they are equal.
std::string Difference(const RgbImage& picture, const RgbImage& frame) {
  int differing = 0;
  std::string first;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (Same(picture.At(x, y), frame.At(x, y))) continue;
      if (differing++ == 0) {
        first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + Text(picture.At(x, y)) +
                " in the window, " + Text(frame.At(x, y)) + " in the frame";
      }
    }
  }
  if (differing == 0) return {};
  return std::to_string(differing) + " pixels differ, " + first;
}

int Check(const std::vector<std::string>& args) {
  std::vector<std::string> frames;
  std::string scaledOut;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--scaled" && i + 1 < args.size()) {
      scaledOut = args[++i];
    } else {
      frames.push_back(args[i]);
    }
  }
  const RgbImage window = ReadXwd(args[0]);
  std::string report;
  for (const std::string& file : frames) {
    const RgbImage frame = ReadPng(file);
    const RgbImage picture = ScaledBack(window, frame.width, frame.height);
    if (!scaledOut.empty()) WritePng(scaledOut, picture);
    const std::string difference = Difference(picture, frame);
    if (difference.empty()) return 0;
    report += file + ": " + difference + "\n";
  }
  std::fputs(report.c_str(), stderr);
  return 1;
}

}  // namespace
}  // namespace morvetha

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DUMP.xwd FRAME.png... [--scaled OUT.png]\n", argv[0]);
    return 2;
  }
  try {
    return morvetha::Check({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}

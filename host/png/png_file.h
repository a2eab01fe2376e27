#pragma once
// Reading and writing PNG files of 8-bit RGB pixels, for the tests' golden
// frames and the tools. Not for the editor's key path: it allocates.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

namespace morvetha {

// width x height pixels, row by row, three bytes (red, green, blue) each.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  bool operator==(const RgbImage&) const = default;
};

// A file that cannot be read, written or decoded; the message names the
// file and what went wrong.
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The frame as the user sees it: each colour index through the palette.
RgbImage ImageOfFrame(const FrameView& frame);

// Writes `image` as an 8-bit RGB PNG, replacing the file.
void WritePng(const std::filesystem::path& file, const RgbImage& image);

// The bytes of `image` as an 8-bit RGB PNG file, for a caller that writes
// the file itself; `file` names it in a PngError.
std::string EncodePng(const std::filesystem::path& file, const RgbImage& image);

// Reads any PNG, converted to 8-bit RGB (alpha composed over black).
RgbImage ReadPng(const std::filesystem::path& file);

}  // namespace morvetha

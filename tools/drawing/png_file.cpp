#include "tools/drawing/png_file.h"

#include <png.h>

#include <cstring>

#include "tools/command_line/whole_file.h"

namespace morvetha::tools {

RgbImage ImageOfRaster(const Raster& raster) {
  RgbImage image{raster.width(), raster.height(), {}};
  image.rgb.reserve(raster.pixels().size() * 3);
  for (std::uint8_t level : raster.pixels()) image.rgb.insert(image.rgb.end(), 3, level);
  return image;
}

void WriteRasterPng(const std::filesystem::path& file, const Raster& raster) {
  const RgbImage image = ImageOfRaster(raster);
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // Encoded in memory first, so that the file is written whole.
  png_alloc_size_t size = 0;
  std::string bytes;
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr)) {
    bytes.resize(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr)) size = 0;
  }
  const std::string reason = png.message;
  png_image_free(&png);
  if (size == 0) throw PngError(file.string() + ": cannot write PNG: " + reason);
  bytes.resize(size);
  cli::WriteWholeFile(file.string(), bytes);
}

}  // namespace morvetha::tools

#include "tools/drawing/png_file.h"

#include "tools/command_line/whole_file.h"

namespace morvetha::tools {

RgbImage ImageOfRaster(const Raster& raster) {
  RgbImage image{raster.width(), raster.height(), {}};
  image.rgb.reserve(raster.pixels().size() * 3);
  for (std::uint8_t level : raster.pixels()) image.rgb.insert(image.rgb.end(), 3, level);
  return image;
}

void WriteRasterPng(const std::filesystem::path& file, const Raster& raster) {
  // Encoded in memory first, so that the file is written whole.
  cli::WriteWholeFile(file.string(), EncodePng(file, ImageOfRaster(raster)));
}

}  // namespace morvetha::tools

#pragma once
// A grey-level raster as a PNG file, through the project's PNG library.

#include <filesystem>

#include "host/png/png_file.h"
#include "tools/drawing/raster.h"

namespace morvetha::tools {

// Each grey level g as the colour (g, g, g).
RgbImage ImageOfRaster(const Raster& raster);

// Written whole or not at all; throws cli::FileError (or PngError when it
// cannot be encoded) naming the file when it cannot be written.
void WriteRasterPng(const std::filesystem::path& file, const Raster& raster);

}  // namespace morvetha::tools

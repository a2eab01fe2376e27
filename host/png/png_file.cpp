/*
 * Moves pixels between emulated frames, RGB buffers and PNG data through libpng's simplified
 * png_image interface. Both writers start from Header, which checks the buffer and fills in the
 * description; the reader lets libpng fill it from the file. When a libpng call fails, its message
 * is copied into a string, the png_image is freed and a PngError is thrown.
 */
#include "host/png/png_file.h"

#include <png.h>

#include <cstring>
#include <string>

namespace morvetha {

namespace {

std::string Describe(const std::filesystem::path& file, const char* what, const png_image& image) {
  return file.string() + ": " + what + ": " + image.message;
}

}  // namespace

RgbImage ImageOfFrame(const FrameView& frame) {
  RgbImage image{frame.width, frame.height, {}};
  image.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
  std::uint8_t* out = image.rgb.data();
  for (int i = 0; i < frame.width * frame.height; ++i) {
    // The mask keeps the index inside the 16-colour palette: a pixel byte 0x1F selects entry 15.
    const Rgb colour = (*frame.palette)[frame.pixels[i] & 0x0F];
    *out++ = colour.r;
    *out++ = colour.g;
    *out++ = colour.b;
  }
  return image;
}

namespace {

// The image's description for libpng; throws when its pixels do not fit it.
png_image Header(const std::filesystem::path& file, const RgbImage& image) {
  // The sign tests must come first: converted to size_t, -1 x -1 wraps to 1, so a three-byte
  // buffer would pass the size comparison.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
    throw PngError(file.string() + ": image size does not match its pixels");
  }
  png_image png;
  // libpng requires the opaque pointer to be null and the version set before the first call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  return png;
}

}  // namespace

void WritePng(const std::filesystem::path& file, const RgbImage& image) {
  png_image png = Header(file, image);
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.rgb.data(), 0, nullptr)) {
    const std::string message = Describe(file, "cannot write PNG", png);
    png_image_free(&png);
    throw PngError(message);
  }
}

std::string EncodePng(const std::filesystem::path& file, const RgbImage& image) {
  png_image png = Header(file, image);
  png_alloc_size_t size = 0;
  std::string bytes;
  // With a null buffer libpng only reports the size needed; the second call does the writing.
  bool encoded = png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr);
  if (encoded) {
    bytes.resize(size);
    encoded = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr);
  }
  if (!encoded) {
    const std::string message = Describe(file, "cannot encode PNG", png);
    png_image_free(&png);
    throw PngError(message);
  }
  // The second call sets size to the bytes really written, so the string ends where the PNG does.
  bytes.resize(size);
  return bytes;
}

RgbImage ReadPng(const std::filesystem::path& file) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) {
    const std::string message = Describe(file, "cannot read PNG", png);
    png_image_free(&png);
    throw PngError(message);
  }
  // Set between the two read calls: the first stores the file's own format here, and the second
  // converts to whatever stands here. PNG_IMAGE_SIZE depends on it too, giving 12 bytes for 2 x 2
  // RGB.
  png.format = PNG_FORMAT_RGB;
  RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  // With no background colour, libpng composes transparent pixels onto what the buffer holds; the
  // zeros from resize make that black.
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) {
    const std::string message = Describe(file, "cannot decode PNG", png);
    png_image_free(&png);
    throw PngError(message);
  }
  return image;
}

}  // namespace morvetha

#include "fontfile/font_file.h"

#include <array>
#include <bit>
#include <span>

#include "platform/files.h"

namespace morvetha {
namespace {

// The image is written as it lies in memory, which must be the file's
// little-endian order.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint8_t kImageMarker = 0xFD;
// The header names where the image lay in memory. This program has no
// segments, so it names one fixed paragraph: the same assignments always
// give the same bytes.
constexpr std::uint16_t kImageSegment = 0x2000;

}  // namespace

void WriteFontFile(const std::string& name, const FontImage& font, int fillIndex) {
  const int length = 2 * fillIndex + 4;
  const std::array<std::uint8_t, kFontHeaderBytes> header = {
      kImageMarker,
      static_cast<std::uint8_t>(kImageSegment & 0xFF),
      static_cast<std::uint8_t>(kImageSegment >> 8),
      0,
      0,
      static_cast<std::uint8_t>(length & 0xFF),
      static_cast<std::uint8_t>(length >> 8),
  };
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(font.words.data()),
                                           static_cast<std::size_t>(length));
  WriteFileWhole(name, header, data);
}

}  // namespace morvetha

#pragma once
// A console bitmap font in the PC Screen Font format (PSF1 or PSF2, plain
// or gzip-compressed), reduced to what the glyph table needs: 8-pixel-wide
// glyphs and which glyph shows which Unicode character.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvetha::font {

struct PsfFont {
  std::string name;
  int width = 0;
  int height = 0;
  int glyphCount = 0;
  std::vector<std::uint8_t> bitmaps;  // glyphCount x height row bytes
  std::map<char32_t, int> glyphOf;    // single characters only

  std::optional<std::span<const std::uint8_t>> Glyph(char32_t c) const;
};

// Reads `path`; throws std::runtime_error naming the file and the fault.
PsfFont ReadPsfFont(const std::string& path);

}  // namespace morvetha::font

/*
 * Loads a whole font file into memory, tells the two PSF formats apart by their first bytes and
 * lets the matching reader fill a PsfFont. Both readers take the header first, then the bitmaps,
 * then the optional Unicode table, since each part's position follows from the one before. Any
 * fault goes out as an exception that names the path. Lookups then go from a character to a glyph
 * number to its rows in the bitmaps.
 */
#include "psf_font.h"

#include <zlib.h>

#include <stdexcept>

namespace morvetha::font {
namespace {

// zlib's gzread passes a file that is not gzip-compressed through unchanged, so both kinds take
// this path.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error(path + ": cannot be opened");
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // Kept until after gzclose, so that the file is closed before the exception leaves.
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error(path + ": cannot be read or decompressed");
  return bytes;
}

// Little-endian; the caller must have checked that four bytes exist at `at`. The top byte is
// widened first, because shifting it as an int could reach the sign bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Decodes one UTF-8 character at b[at], advancing at; 0xFFFFFFFF when bad.
char32_t NextUtf8(const std::vector<std::uint8_t>& b, std::size_t& at, std::size_t end) {
  // At least one byte is consumed even when it is bad, so a caller's loop moves on.
  const std::uint8_t lead = b[at++];
  int more = 0;
  char32_t c = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) { more = 1; c = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { more = 2; c = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { more = 3; c = lead & 0x07; }
  else return 0xFFFFFFFF;
  for (; more > 0; --more) {
    // The offending byte stays unread, and the next call starts with it.
    if (at >= end || (b[at] & 0xC0) != 0x80) return 0xFFFFFFFF;
    c = (c << 6) | (b[at++] & 0x3F);
  }
  return c;
}

void Require(bool ok, const std::string& path, const char* fault) {
  if (!ok) throw std::runtime_error(path + ": " + fault);
}

// emplace keeps an existing entry: when two glyphs claim a character, the earlier one wins.
void AddMapping(PsfFont& font, char32_t c, int glyph) { font.glyphOf.emplace(c, glyph); }

void ReadPsf1(const std::vector<std::uint8_t>& b, const std::string& path, PsfFont& font) {
  Require(b.size() >= 4, path, "truncated header");
  const std::uint8_t mode = b[2];
  font.width = 8;
  font.height = b[3];
  font.glyphCount = (mode & 0x01) ? 512 : 256;
  // A row is one byte, so 256 glyphs of 14 rows take 3584 bytes and the Unicode table begins at
  // byte 3588.
  const std::size_t glyphBytes = static_cast<std::size_t>(font.glyphCount) * font.height;
  Require(b.size() >= 4 + glyphBytes, path, "truncated glyphs");
  font.bitmaps.assign(b.begin() + 4, b.begin() + 4 + static_cast<std::ptrdiff_t>(glyphBytes));
  if ((mode & 0x06) == 0) return;  // no Unicode table
  std::size_t at = 4 + glyphBytes;
  for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
    bool inSequence = false;
    for (;;) {
      Require(at + 2 <= b.size(), path, "truncated Unicode table");
      const char32_t c = b[at] | (b[at + 1] << 8);
      at += 2;
      if (c == 0xFFFF) break;
      // 0xFFFE opens sequences of several characters. They run to the glyph's 0xFFFF and are
      // skipped, as the map holds single characters only.
      if (c == 0xFFFE) inSequence = true;
      else if (!inSequence) AddMapping(font, c, glyph);
    }
  }
}

void ReadPsf2(const std::vector<std::uint8_t>& b, const std::string& path, PsfFont& font) {
  Require(b.size() >= 32, path, "truncated header");
  const std::uint32_t headerSize = Le32(b, 8);
  const std::uint32_t flags = Le32(b, 12);
  font.glyphCount = static_cast<int>(Le32(b, 16));
  const std::uint32_t glyphSize = Le32(b, 20);
  font.height = static_cast<int>(Le32(b, 24));
  font.width = static_cast<int>(Le32(b, 28));
  Require(font.width == 8 && glyphSize == static_cast<std::uint32_t>(font.height), path,
          "glyphs are not 8 pixels wide");
  const std::size_t glyphBytes = static_cast<std::size_t>(font.glyphCount) * glyphSize;
  // The glyphs start where the header says it ends, not at a fixed 32.
  Require(b.size() >= headerSize + glyphBytes, path, "truncated glyphs");
  font.bitmaps.assign(b.begin() + headerSize, b.begin() + headerSize + static_cast<std::ptrdiff_t>(glyphBytes));
  if ((flags & 0x01) == 0) return;
  std::size_t at = headerSize + glyphBytes;
  for (int glyph = 0; glyph < font.glyphCount; ++glyph) {
    bool inSequence = false;
    for (;;) {
      Require(at < b.size(), path, "truncated Unicode table");
      // 0xFF ends a glyph's entry and 0xFE opens its sequences. Neither byte occurs in UTF-8, so
      // both are tested before decoding.
      if (b[at] == 0xFF) { ++at; break; }
      if (b[at] == 0xFE) { ++at; inSequence = true; continue; }
      const char32_t c = NextUtf8(b, at, b.size());
      if (!inSequence && c != 0xFFFFFFFF) AddMapping(font, c, glyph);
    }
  }
}

}  // namespace

// The span points into bitmaps and is valid only while this font's bitmaps stay in place.
std::optional<std::span<const std::uint8_t>> PsfFont::Glyph(char32_t c) const {
  const auto found = glyphOf.find(c);
  if (found == glyphOf.end()) return std::nullopt;
  return std::span<const std::uint8_t>(bitmaps).subspan(static_cast<std::size_t>(found->second) * height, height);
}

PsfFont ReadPsfFont(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  PsfFont font;
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  font.name = path.substr(path.find_last_of('/') + 1);
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    ReadPsf1(bytes, path, font);
  } else if (bytes.size() >= 4 && Le32(bytes, 0) == 0x864AB572) {
    ReadPsf2(bytes, path, font);
  } else {
    throw std::runtime_error(path + ": not a PSF font");
  }
  return font;
}

}  // namespace morvetha::font

// Builds the character set's glyph table for one cell height from console
// fonts: usage
//   make_glyph_table OUTPUT.cpp TABLE_NAME HEIGHT FONT.psf.gz... [--fill FONT.psf.gz...]
// Each code takes its glyph from the FONT (all HEIGHT rows tall) that covers
// the most codes, and the codes that font lacks from the next best, and so
// on; codes none of them has come from the --fill fonts the same way, and a
// fill font of another height has its rows merged or spread to HEIGHT.
// Codes 0, 32 and 255 stay blank, as do codes no font has (they are listed
// on stderr).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "psf_font.h"

namespace morvetha::font {
namespace {

// Characters that fonts often carry in place of the usual one for a code.
struct Alternative {
  int code;
  char32_t character;
};
constexpr std::array<Alternative, 9> kAlternatives = {{
    {0x10, 0x25B6},  // right-pointing triangle
    {0x11, 0x25C0},  // left-pointing triangle
    {0xE1, 0x03B2},  // sharp s drawn as beta
    {0xE6, 0x03BC},  // micro sign as mu
    {0xED, 0x03D5},  // phi symbol
    {0xED, 0x2205},  // empty set
    {0xEE, 0x2208},  // element of
    {0xF9, 0x00B7},  // middle dot for the bullet operator
    {0x07, 0x25CF},  // black circle for the bullet
}};

bool IsBlank(int code) { return code == 0 || code == 32 || code == 255; }

// The glyph the font gives the code's own character.
std::optional<std::span<const std::uint8_t>> OwnGlyph(const PsfFont& font, int code) {
  return font.Glyph(kCp437ToUnicode[code]);
}

// A glyph of one of the code's alternative characters, unless the font uses
// that glyph for another code's own character too (then it is only a
// stand-in, such as an arrow for a triangle).
std::optional<std::span<const std::uint8_t>> AlternativeGlyph(const PsfFont& font, int code) {
  for (const Alternative& a : kAlternatives) {
    if (a.code != code) continue;
    const auto glyph = font.Glyph(a.character);
    if (!glyph) continue;
    bool shared = false;
    for (int other = 0; other < 256; ++other) {
      const auto own = OwnGlyph(font, other);
      shared = shared || (other != code && own && own->data() == glyph->data());
    }
    if (!shared) return glyph;
  }
  return std::nullopt;
}

int Coverage(const PsfFont& font) {
  int covered = 0;
  for (int code = 0; code < 256; ++code) covered += !IsBlank(code) && OwnGlyph(font, code).has_value();
  return covered;
}

// The glyph's inked rows fitted to `height` rows: kept as they are, centred
// where they stood, when they fit (leaving the bottom row free when
// shrinking), else merged.
std::vector<std::uint8_t> FitRows(std::span<const std::uint8_t> glyph, int height) {
  const int from = static_cast<int>(glyph.size());
  if (from == height) return {glyph.begin(), glyph.end()};
  std::vector<std::uint8_t> rows(height, 0);
  int first = 0, last = from - 1;
  while (first < from && glyph[first] == 0) ++first;
  while (last > first && glyph[last] == 0) --last;
  if (first == from) return rows;
  const int ink = last - first + 1;
  const int room = from > height ? height - 1 : height;
  if (ink <= room) {
    const double middle = (first + last + 1) * static_cast<double>(height) / (2.0 * from);
    const int top = std::clamp(static_cast<int>(std::nearbyint(middle - ink / 2.0)), 0, room - ink);
    std::copy(glyph.begin() + first, glyph.begin() + last + 1, rows.begin() + top);
  } else {
    for (int s = first; s <= last; ++s) rows[(s - first) * room / ink] |= glyph[s];
  }
  return rows;
}

void SortByCoverage(std::vector<PsfFont>::iterator begin, std::vector<PsfFont>::iterator end) {
  std::stable_sort(begin, end, [](const PsfFont& a, const PsfFont& b) { return Coverage(a) > Coverage(b); });
}

int Run(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: make_glyph_table OUTPUT.cpp TABLE_NAME HEIGHT FONT... [--fill FONT...]\n";
    return 2;
  }
  const std::string output = argv[1];
  const std::string tableName = argv[2];
  const int height = std::stoi(argv[3]);

  std::vector<PsfFont> fonts;
  std::size_t mainFonts = 0;
  bool filling = false;
  for (int i = 4; i < argc; ++i) {
    if (std::string(argv[i]) == "--fill") {
      filling = true;
      continue;
    }
    PsfFont font = ReadPsfFont(argv[i]);
    if (font.width != 8 || (!filling && font.height != height)) {
      std::cerr << "make_glyph_table: " << argv[i] << " is " << font.width << " x " << font.height
                << ", not 8 x " << height << "\n";
      return 1;
    }
    fonts.push_back(std::move(font));
    if (!filling) ++mainFonts;
  }
  if (mainFonts == 0) {
    std::cerr << "make_glyph_table: no " << height << "-row font given\n";
    return 1;
  }
  SortByCoverage(fonts.begin(), fonts.begin() + static_cast<std::ptrdiff_t>(mainFonts));
  SortByCoverage(fonts.begin() + static_cast<std::ptrdiff_t>(mainFonts), fonts.end());

  // Each code's own character in every font first, then its alternatives.
  std::vector<std::vector<std::uint8_t>> rows(256, std::vector<std::uint8_t>(height, 0));
  std::vector<std::string> source(256, "blank");
  std::vector<int> missing;
  for (int code = 0; code < 256; ++code) {
    if (IsBlank(code)) continue;
    bool found = false;
    for (auto find : {OwnGlyph, AlternativeGlyph}) {
      for (const PsfFont& font : fonts) {
        if (found) break;
        if (const auto glyph = find(font, code)) {
          rows[code] = FitRows(*glyph, height);
          source[code] = font.name;
          found = true;
        }
      }
    }
    if (!found) missing.push_back(code);
  }
  for (int code : missing) std::cerr << "make_glyph_table: warning: no glyph for code " << code << "\n";

  std::ofstream out(output);
  out << "// Generated by make_glyph_table from the console fonts\n//";
  for (const PsfFont& font : fonts) {
    if (std::count(source.begin(), source.end(), font.name) > 0) out << " " << font.name;
  }
  out << "\n// Do not edit: rebuilt with the program.\n\n"
      << "#include \"platform/glyphs.h\"\n\nnamespace morvetha {\n\n"
      << "const GlyphTable<" << height << "> " << tableName << " = {{\n";
  char hex[8];
  for (int code = 0; code < 256; ++code) {
    out << "    {{";
    for (int row = 0; row < height; ++row) {
      std::snprintf(hex, sizeof hex, "0x%02X", rows[code][row]);
      out << (row ? ", " : "") << hex;
    }
    out << "}},  // " << code << ": " << source[code] << "\n";
  }
  out << "}};\n\n}  // namespace morvetha\n";
  out.close();
  if (!out) {
    std::cerr << "make_glyph_table: cannot write " << output << "\n";
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace morvetha::font

int main(int argc, char** argv) {
  try {
    return morvetha::font::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "make_glyph_table: " << e.what() << "\n";
    return 1;
  }
}

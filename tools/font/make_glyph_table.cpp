// Builds the character set's glyph table for one cell height from console
// fonts: usage
//   make_glyph_table OUTPUT.cpp TABLE_NAME HEIGHT GROUP [--fill GROUP]...
// where a GROUP is [--except CODES] FONT.psf.gz..., CODES being a list such
// as 224-254,252. The first group's fonts are HEIGHT rows tall; a font of
// another height in a fill group has its glyphs fitted to HEIGHT.
//
// Each code takes its glyph from the first group that has one for it, not
// counting groups whose --except names the code (fonts known to draw it
// wrongly). Within a group the bitmap most of its fonts agree on wins, ties
// going to the font that covers the most codes. Codes 0, 32 and 255 stay
// blank, as do codes no font has (they are listed on stderr).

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

// Whether the font draws another common character (of the PC set or of
// Latin-1) with the same bitmap. Some fonts hold copies of other glyphs in
// the places of characters they do not really have (alpha drawn as sharp s,
// Gamma as a box tee, superscript n as the copyright sign); which of the two
// is wrong cannot be told, so both are taken from another font if one has
// them.
bool Collides(const PsfFont& font, int code, std::span<const std::uint8_t> glyph) {
  auto same = [&](char32_t c) {
    const auto other = font.Glyph(c);
    return c != kCp437ToUnicode[code] && other && std::equal(other->begin(), other->end(), glyph.begin(), glyph.end());
  };
  for (int other = 0; other < 256; ++other) {
    if (!IsBlank(other) && same(kCp437ToUnicode[other])) return true;
  }
  for (char32_t c = 0xA1; c <= 0xFF; ++c) {
    if (c != 0xAD && same(c)) return true;  // the soft hyphen is a hyphen
  }
  return false;
}

// The codes the font shows with a glyph of their own.
int Coverage(const PsfFont& font) {
  int covered = 0;
  for (int code = 0; code < 256; ++code) {
    if (IsBlank(code)) continue;
    const auto glyph = OwnGlyph(font, code);
    covered += glyph && !Collides(font, code, *glyph);
  }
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

struct FontGroup {
  std::vector<bool> excluded = std::vector<bool>(256, false);
  std::vector<PsfFont> fonts;
};

// Marks the codes of a list such as "224-254,252".
void Exclude(FontGroup& group, const std::string& list) {
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = std::min(list.find(',', at), list.size());
    const std::string item = list.substr(at, end - at);
    const std::size_t dash = item.find('-');
    const int first = std::stoi(item);
    const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int code = std::max(first, 0); code <= std::min(last, 255); ++code) group.excluded[code] = true;
    at = end + 1;
  }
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

  std::vector<FontGroup> groups(1);
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fill") {
      groups.emplace_back();
    } else if (arg == "--except" && i + 1 < argc) {
      Exclude(groups.back(), argv[++i]);
    } else {
      PsfFont font = ReadPsfFont(arg);
      if (font.width != 8 || (groups.size() == 1 && font.height != height)) {
        std::cerr << "make_glyph_table: " << arg << " is " << font.width << " x " << font.height << ", not 8 x "
                  << height << "\n";
        return 1;
      }
      groups.back().fonts.push_back(std::move(font));
    }
  }
  if (groups[0].fonts.empty()) {
    std::cerr << "make_glyph_table: no " << height << "-row font given\n";
    return 1;
  }
  for (FontGroup& group : groups) SortByCoverage(group.fonts.begin(), group.fonts.end());

  // Each code's own character first, then its alternatives; glyphs that
  // collide with another code's only when nothing else is left.
  std::vector<std::vector<std::uint8_t>> rows(256, std::vector<std::uint8_t>(height, 0));
  std::vector<std::string> source(256, "blank");
  std::vector<int> missing;
  for (int code = 0; code < 256; ++code) {
    if (IsBlank(code)) continue;
    bool found = false;
    for (bool allowCollision : {false, true}) {
      for (auto find : {OwnGlyph, AlternativeGlyph}) {
        for (const FontGroup& group : groups) {
          if (found || group.excluded[code]) continue;
          // The candidates of this group, and how many fonts agree on each.
          std::vector<std::pair<std::vector<std::uint8_t>, const PsfFont*>> candidates;
          for (const PsfFont& font : group.fonts) {
            const auto glyph = find(font, code);
            if (!glyph || (!allowCollision && Collides(font, code, *glyph))) continue;
            candidates.emplace_back(FitRows(*glyph, height), &font);
          }
          int bestVotes = 0;
          for (const auto& candidate : candidates) {
            const int votes = static_cast<int>(std::count_if(candidates.begin(), candidates.end(),
                                                             [&](const auto& c) { return c.first == candidate.first; }));
            if (votes <= bestVotes) continue;
            bestVotes = votes;
            rows[code] = candidate.first;
            source[code] = candidate.second->name;
            found = true;
          }
        }
      }
    }
    if (!found) missing.push_back(code);
  }
  for (int code : missing) std::cerr << "make_glyph_table: warning: no glyph for code " << code << "\n";

  std::ofstream out(output);
  out << "// Generated by make_glyph_table from the console fonts\n//";
  for (const FontGroup& group : groups) {
    for (const PsfFont& font : group.fonts) {
      if (std::count(source.begin(), source.end(), font.name) > 0) out << " " << font.name;
    }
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

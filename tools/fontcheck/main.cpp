// morvetha-fontcheck FONT-FILE [--svg FILE] [--png FILE] [--svg-font FILE]
//                    [--text TEXT] [--family NAME] [--library DIR --map OUT]
//
// Checks a saved font file and prints what it found and a table of the
// saved codes; writes a preview (SVG, PNG) of the codes and a sample text
// (the saved characters in order, or TEXT), and the font as an SVG stroke
// font named NAME (the file's name without its extension by default); and
// the map of the font's codes to the symbols of the library in DIR
// (map_recovery.h), with each code no symbol matches told on the standard
// error and the exit status 1.
// Exit status 0 when the file passes the check, 1 when it fails, 2 when it
// cannot be read or an output cannot be written, or on a wrong command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fontfile/saved_font.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "symbols/symbol_library.h"
#include "tools/drawing/png_file.h"
#include "tools/fontcheck/characters.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/font_preview.h"
#include "tools/fontcheck/map_recovery.h"
#include "tools/fontcheck/svg_font.h"

namespace {

constexpr const char* kUsage =
    "usage: morvetha-fontcheck FONT-FILE [--svg FILE] [--png FILE] [--svg-font FILE]\n"
    "                          [--text TEXT] [--family NAME] [--library DIR --map OUT]\n";

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Writes the map of `font` over the library in `libraryPath` to `mapPath`;
// false when a code matched no symbol or the map could not be made.
bool WriteRecoveredMap(const std::vector<std::uint8_t>& bytes, const std::string& font, std::string libraryPath,
                       const std::string& mapPath) {
  const morvetha::SavedFontReading reading = morvetha::SavedFontReading::Of(bytes);
  if (!reading.problem.empty()) {
    WriteLine(font + ": no map: not a whole font file: " + reading.problem);
    return false;
  }
  if (libraryPath.back() != '/') libraryPath += '/';
  const auto library = std::make_unique<morvetha::SymbolLibrary>();
  try {
    morvetha::LoadSymbolIndex(*library, libraryPath);
  } catch (const morvetha::PlatformError& failure) {
    WriteLine("the library in " + libraryPath + ": " + failure.what() + "; " + mapPath + " not written");
    return false;
  }
  const morvetha::tools::RecoveredMap map = morvetha::tools::RecoverFontMap(reading.font, *library, font, libraryPath);
  for (const std::string& note : map.notes) WriteLine(font + ": " + note);
  try {
    morvetha::WriteFileWhole(mapPath, {}, {reinterpret_cast<const std::uint8_t*>(map.text.data()), map.text.size()});
  } catch (const morvetha::PlatformError& failure) {
    WriteLine(mapPath + ": " + failure.what());
    return false;
  }
  return map.unmatchedCodes == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvetha::tools;
  std::string font, svgPath, pngPath, svgFontPath, family, libraryPath, mapPath;
  std::string text;
  bool textGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string* value = argument == "--svg"        ? &svgPath
                         : argument == "--png"      ? &pngPath
                         : argument == "--svg-font" ? &svgFontPath
                         : argument == "--text"     ? &text
                         : argument == "--family"   ? &family
                         : argument == "--library"  ? &libraryPath
                         : argument == "--map"      ? &mapPath
                                                    : nullptr;
    if (value != nullptr) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n%s", argv[i], kUsage);
        return 2;
      }
      *value = argv[++i];
      textGiven = textGiven || value == &text;
    } else if (font.empty() && !argument.starts_with("--")) {
      font = argument;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (font.empty() || mapPath.empty() != libraryPath.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::ifstream in(font, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "morvetha-fontcheck: cannot read %s\n", font.c_str());
    return 2;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const FontFileReport report = CheckFontFile(bytes);
  std::fputs(DescribeFontFile(report, font).c_str(), stdout);
  std::fputs("\n", stdout);
  std::fputs(CodeTable(report).c_str(), stdout);

  try {
    const std::vector<FontGlyph> glyphs = GlyphsOf(report);
    const std::vector<int> sample = textGiven ? CodesOfText(text) : SavedCodes(glyphs);
    const PreviewLayout layout;
    if (!svgPath.empty()) WriteText(svgPath, FontPreviewSvg(glyphs, sample, layout, font));
    if (!pngPath.empty()) WriteRasterPng(pngPath, FontPreviewRaster(glyphs, sample, layout));
    if (family.empty()) family = std::filesystem::path(font).stem().string();
    if (!svgFontPath.empty()) WriteText(svgFontPath, SvgFont(glyphs, family));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "morvetha-fontcheck: %s\n", error.what());
    return 2;
  }
  if (!mapPath.empty() && !WriteRecoveredMap(bytes, font, libraryPath, mapPath)) return 1;
  return report.Passed() ? 0 : 1;
}

// morvetha-fontcheck: checks a saved font file, previews it and exports it
// as an SVG stroke font; the usage below says how.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fontfile/saved_font.h"
#include "platform/errors.h"
#include "symbols/symbol_library.h"
#include "tools/command_line/command_line.h"
#include "tools/command_line/whole_file.h"
#include "tools/drawing/png_file.h"
#include "tools/fontcheck/characters.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/font_preview.h"
#include "tools/fontcheck/map_recovery.h"
#include "tools/fontcheck/svg_font.h"

namespace {

using namespace morvetha::tools;
namespace cli = morvetha::cli;

constexpr const char* kName = "morvetha-fontcheck";
constexpr const char* kUsage =
    "usage: morvetha-fontcheck FONT-FILE [--svg FILE] [--png FILE] [--svg-font FILE]\n"
    "                          [--text TEXT] [--family NAME] [--library DIR [--map OUT]]\n"
    "  Checks a saved font file and prints what it found and a table of the saved codes.\n"
    "  --svg FILE, --png FILE  a preview: every saved code, then a sample line (the saved\n"
    "                          characters in order, or TEXT)\n"
    "  --svg-font FILE         the font as an SVG stroke font named NAME (by default the\n"
    "                          font file's name without its extension)\n"
    "  --library DIR           space each glyph that is a symbol of the library in DIR by\n"
    "                          that symbol's own bounds (from DIR/SYMBOLS.TSV)\n"
    "  --map OUT               the map of each saved code to the lowest symbol of the\n"
    "                          library whose pairs are the code's, from which\n"
    "                          morvetha-fontscript rebuilds the font; a code no symbol\n"
    "                          matches is told, and the exit status is then 1\n"
    "  Exit status 0 when the file passes the check, 1 when it fails or a file cannot be\n"
    "  read or written, 2 for a wrong command line.\n";
constexpr cli::Option kOptions[] = {{"--svg", true},  {"--png", true},    {"--svg-font", true},
                                    {"--text", true}, {"--family", true}, {"--library", true},
                                    {"--map", true}};

// One warning for each distinct character of the sample the font cannot set.
void WarnAboutSample(const std::string& text, const std::vector<FontGlyph>& glyphs) {
  // The two lists are walked with one index, so both must hold one entry for each character of the
  // text, in the same order.
  const std::vector<int> codes = CodesOfText(text);
  const std::vector<std::string> characters = CharactersOfText(text);
  std::set<std::string> told;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The order of the tests matters: insert runs last, so only characters without a glyph enter
    // the set. For "ABA" in a font that lacks A, the first A is told, B is found, and the second A
    // fails the insert.
    if (codes[i] == ' ' || FindGlyph(glyphs, codes[i]) != nullptr || !told.insert(characters[i]).second) continue;
    // Code 0 marks a character that has no code at all, which needs another message than a code
    // the font leaves empty.
    if (codes[i] == 0) {
      std::fprintf(stderr, "%s: warning: \"%s\" of the text is not in the PC character set\n", kName,
                   characters[i].c_str());
    } else {
      std::fprintf(stderr, "%s: warning: the font has no glyph for \"%s\" (code %d) of the text\n", kName,
                   characters[i].c_str(), codes[i]);
    }
  }
}

// The library to space by; notes once when it has no table.
SpacingLibrary LoadLibrary(const std::string& directory) {
  SpacingLibrary library = OpenSpacingLibrary(directory);
  // A missing table does not end the run. The library is returned all the same, because the map
  // needs only its matcher and not its table.
  if (!library.table.problem.empty()) {
    std::fprintf(stderr, "%s: warning: %s: %s; glyphs are spaced by their strokes\n", kName, directory.c_str(),
                 library.table.problem.c_str());
  }
  return library;
}

// Writes the map of `font` over `library` (loaded from `directory`) to
// `mapPath` and tells what it could not match; false when a code matched
// nothing.
bool WriteRecoveredMap(const std::string& bytes, const std::string& font, const SpacingLibrary& library,
                       const std::string& directory, const std::string& mapPath) {
  const morvetha::SavedFontReading reading =
      morvetha::SavedFontReading::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // This throws before anything is written, so a damaged font leaves the file at mapPath as it
  // was.
  if (!reading.problem.empty()) throw cli::FileError(font + ": no map: not a whole font file: " + reading.problem);
  const RecoveredMap map = RecoverFontMap(reading.font, library.matcher.AllMatches(), font, directory);
  for (const std::string& note : map.notes) std::fprintf(stderr, "%s: %s: %s\n", kName, font.c_str(), note.c_str());
  // The map is written even when some codes matched nothing. The false returned then turns into
  // exit status 1 in main.
  cli::WriteWholeFile(mapPath, map.text);
  return map.unmatchedCodes == 0;
}

}  // namespace

// The check and its report come first and depend on no option. A font that fails the check is
// still previewed and exported, since Passed() is asked only at the end. The outputs follow in the
// order SVG, PNG, SVG font, map, and an exception in one skips those after it but leaves the
// earlier files written.
int main(int argc, char** argv) {
  const cli::Program program{kName, kUsage, kOptions, 1, 1};
  cli::ParsedLine line;
  if (const auto status = cli::ParseCommandLine(program, cli::Arguments(argc, argv), line, std::cout, std::cerr)) {
    return *status;
  }
  // Checked before any file is read, because the map step further down dereferences the library
  // pointer without a test.
  if (line.Has("--map") && !line.Has("--library")) {
    std::cerr << kName << ": --map needs --library\n" << kUsage;
    return 2;
  }
  const std::string& font = line.operands[0];
  try {
    const std::string bytes = cli::ReadWholeFile(font);
    const FontFileReport report = CheckFontFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // The flush puts the whole report out before warnings go to the standard error, so the two
    // appear in order on a terminal.
    std::cout << DescribeFontFile(report, font) << "\n" << CodeTable(report) << std::flush;

    // Stays null without --library, and the steps below use that as their test for whether the
    // option was given.
    std::unique_ptr<SpacingLibrary> library;
    if (const auto directory = line.Value("--library")) {
      library = std::make_unique<SpacingLibrary>(LoadLibrary(*directory));
    }
    const std::vector<FontGlyph> glyphs = GlyphsOf(report, library.get());
    if (library != nullptr) {
      std::size_t spaced = 0;
      // Counts the glyphs whose symbol has a line in SYMBOLS.TSV. A symbol that the table does not
      // name leaves its glyph out of the count.
      for (const FontGlyph& glyph : glyphs) spaced += library->table.Find(glyph.symbol) != nullptr ? 1 : 0;
      std::cout << "\nspaced by the library's symbols: " << spaced << " of " << glyphs.size() << " codes\n";
    }
    const std::optional<std::string> text = line.Value("--text");
    // Only a given text can ask for characters the font lacks; the default sample is made of the
    // saved codes themselves.
    if (text) WarnAboutSample(*text, glyphs);
    const std::vector<int> sample = text ? CodesOfText(*text) : SavedCodes(glyphs);
    const PreviewLayout layout;
    if (const auto svg = line.Value("--svg")) cli::WriteWholeFile(*svg, FontPreviewSvg(glyphs, sample, layout, font));
    if (const auto png = line.Value("--png")) WriteRasterPng(*png, FontPreviewRaster(glyphs, sample, layout));
    if (const auto svgFont = line.Value("--svg-font")) {
      // Only the folder and the last extension are dropped: "fonts/roman.v2.fnt" gives the family
      // "roman.v2".
      const std::string family = line.Value("--family").value_or(std::filesystem::path(font).stem().string());
      // Without a library the list stays empty, and SvgFont then leaves out both the line of
      // sources and the notice for the EMS fonts.
      const std::vector<std::string> sources = library != nullptr ? SourcesOf(glyphs, *library) : std::vector<std::string>{};
      cli::WriteWholeFile(*svgFont, SvgFont(glyphs, family, sources));
    }
    bool mapped = true;
    // --map comes with --library, so the library is loaded.
    if (const auto map = line.Value("--map")) {
      mapped = WriteRecoveredMap(bytes, font, *library, LibraryFolder(*line.Value("--library")), *map);
    }
    // Both must hold for status 0. Without --map, mapped keeps its true and the check alone
    // decides.
    return report.Passed() && mapped ? 0 : 1;
  } catch (const std::exception& error) {
    // Sends out what is still buffered for the standard output, so that the error message comes
    // after it.
    std::cout << std::flush;
    std::fprintf(stderr, "%s: %s\n", kName, error.what());
    return 1;
  }
}

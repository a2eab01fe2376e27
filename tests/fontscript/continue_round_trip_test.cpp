// From a font back to its assignments and forward again: the map the font
// check recovers rebuilds the font byte for byte, and the editor started
// with the font, or with that map, saves the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/program.h"
#include "fontfile/font_map.h"
#include "fontfile/saved_font.h"
#include "fontscript/test_libraries.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"
#include "tools/fontcheck/map_recovery.h"
#include "tools/fontscript/font_script.h"

namespace morvetha::testing {
namespace {

// 1 and 3 the same stroke, 2 and 4 the same stroke and dot.
std::vector<Pairs> SharedPairsLibrary() {
  const Pairs stroke = {{0, 0}, {5, 5}};
  const Pairs strokeAndDot = {{0, 0}, {5, 0}, {-64, 0}, {2, 2}};
  return {stroke, strokeAndDot, stroke, strokeAndDot};
}

// Every code, the symbols spread over the whole bundled library.
std::string EveryCodeOfTheBundledLibrary() {
  std::string map;
  for (int code = 33; code <= 247; code++)
    map += std::to_string(code) + " " + std::to_string(2 + (code * 37) % 1230) + "\n";
  return map;
}

struct RoundTrip {
  const char* name;
  std::vector<Pairs> (*library)();  // nothing: the bundled library
  std::string map;
};

// Saves the font the editor continues from `file` under `output`.
void SaveAgainInEditor(const std::string& libraryDirectory, const std::string& file, const std::string& output) {
  MemoryHost host;
  host.closeWhenDone = true;
  host.Type(libraryDirectory).Enter().Press(MemoryHost::kAltS).Type(output).Enter();
  const auto program = std::make_unique<Program>(host);
  program->continuedFile = file;
  const ScratchFolder unsaved;
  program->workFolder = unsaved.Directory();
  EXPECT_EQ(RunProgram(*program), 0);
  EXPECT_EQ(host.beeps, 0) << "a notice, or the save failed";
  EXPECT_TRUE(std::filesystem::is_empty(unsaved.path())) << "the save left work unsaved";
}

TEST(ContinueRoundTrip, FontToMapToFontAndThroughTheEditor) {
  const RoundTrip cases[] = {
      {"two codes", SmallLibrary, "33 1\n34 2\n"},
      {"every kind of symbol: no points, too many, past the library", SmallLibrary,
       "33 4\n34 3\n35 5\n36 25\n37 27\n38 12\n39 1\n"},
      {"symbols that share their pairs, the higher ones named", SharedPairsLibrary, "33 3\n34 4\n35 1\n36 4\n"},
      {"codes after a gap", SmallLibrary, "33 6\n34 7\n36 9\n"},
      {"no codes", SmallLibrary, "34 2\n"},
      {"every code of the bundled library", nullptr, EveryCodeOfTheBundledLibrary()},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    std::string library = MORVETHA_LIBRARY_DIR;
    if (c.library != nullptr) {
      WriteLibrary(folder.path(), c.library());
      library = folder.Directory();
    }
    const std::string font = folder.Directory() + "FONT.FNT";
    FontScript(library).Write(ParseFontMap(c.map), font);
    const std::string bytes = ReadBytes(font);

    // The font check's map, and the font script on it.
    const auto loaded = std::make_unique<SymbolLibrary>();
    LoadSymbolIndex(*loaded, library);
    const SavedFontReading reading =
        SavedFontReading::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_EQ(reading.problem, "");
    PointBuffer points;
    const SymbolMatcher matcher(*loaded, points);
    const tools::RecoveredMap recovered = tools::RecoverFontMap(reading.font, matcher, font, library);
    EXPECT_EQ(recovered.unmatchedCodes, 0);
    WriteBytes(folder.path() / "FONT.MAP", recovered.text);
    const FontMap map = ParseFontMap(recovered.text);
    ASSERT_TRUE(map.problems.empty()) << map.problems.front().what;
    FontScript(library).Write(map, folder.Directory() + "SCRIPT.FNT");
    EXPECT_EQ(ReadBytes(folder.path() / "SCRIPT.FNT"), bytes);

    // The editor's first save after starting with the font, and with the map.
    SaveAgainInEditor(library, font, folder.Directory() + "FROM-FONT.FNT");
    EXPECT_EQ(ReadBytes(folder.path() / "FROM-FONT.FNT"), bytes);
    SaveAgainInEditor(library, folder.Directory() + "FONT.MAP", folder.Directory() + "FROM-MAP.FNT");
    EXPECT_EQ(ReadBytes(folder.path() / "FROM-MAP.FNT"), bytes);
  }
}

// A font saved second in its run keeps a word of the first save after its
// pairs; the editor started with it saves that word again.
TEST(ContinueRoundTrip, TheEditorKeepsTheWordAfterThePairs) {
  ScratchFolder folder;
  WriteLibrary(folder.path(), SmallLibrary());
  // Code 33: symbol 2's pairs, then the word 77.
  const std::vector<std::int16_t> words = {1, 2, -7, 8, 9, 10, 77};
  std::string bytes = {'\xFD', '\x00', '\x20', '\x00', '\x00', static_cast<char>(2 * words.size()), '\x00'};
  for (std::int16_t w : words) bytes += {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)};
  WriteBytes(folder.path() / "SECOND.FNT", bytes);
  SaveAgainInEditor(folder.Directory(), folder.Directory() + "SECOND.FNT", folder.Directory() + "AGAIN.FNT");
  EXPECT_EQ(ReadBytes(folder.path() / "AGAIN.FNT"), bytes);
}

}  // namespace
}  // namespace morvetha::testing

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/fixture_library.h"
#include "support/screen_text.h"
#include "tools/fontscript/run_font_script.h"

namespace morvetha {
namespace {

using testing::ReadBytes;
using testing::RowText;
using testing::ScratchFolder;

std::uint32_t Crc32(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// build/library/ as it was before the converter read SVG fonts: fonts and
// maps made on it stay valid.
TEST(BundledLibraries, TheFirstKeepsEveryNumberAndStroke) {
  const std::string index = ReadBytes(MORVETHA_BUILD_DIR "/library/HERSHEY.001");
  const std::string strokes = ReadBytes(MORVETHA_BUILD_DIR "/library/HERSHEY.002");
  EXPECT_EQ(index.size(), 12911u);
  EXPECT_EQ(Crc32(index), 0x2b0832a1u);
  EXPECT_EQ(strokes.size(), 167312u);
  EXPECT_EQ(Crc32(strokes), 0x4f3422d2u);
  // build/library-pc/ begins with the same symbols under the same numbers.
  EXPECT_EQ(ReadBytes(MORVETHA_BUILD_DIR "/library-pc/HERSHEY.001").substr(0, index.size()), index);
  EXPECT_EQ(ReadBytes(MORVETHA_BUILD_DIR "/library-pc/HERSHEY.002").substr(0, strokes.size()), strokes);
}

// Each bundled library, typed at the editor's prompt, loads and shows its
// first page; Ctrl-C then ends with the stop report, not a fatal one.
TEST(BundledLibraries, EachLoadsInTheEditor) {
  for (const char* folder : {"library", "library-pc", "library-hershey-svg", "library-ems"}) {
    SCOPED_TRACE(folder);
    const std::string directory = std::string(MORVETHA_BUILD_DIR "/") + folder + "/";
    const std::string table = ReadBytes(directory + "SYMBOLS.TSV");
    const auto lines = static_cast<int>(std::count(table.begin(), table.end(), '\n'));
    MemoryHost host;
    auto program = std::make_unique<Program>(host);
    host.Type(directory).Enter().CtrlC().Type("x");
    EXPECT_EQ(RunProgram(*program), 0);
    EXPECT_EQ(program->symbols.SymbolCount, lines - 1);
    EXPECT_LE(program->symbols.SymbolCount, 2000);
    EXPECT_NE(RowText(program->screen, 3).find("STOP"), std::string::npos) << RowText(program->screen, 3);
  }
}

// The characters of the symbol table, by symbol number (from 1).
std::vector<std::string> TableCharacters(const std::string& table) {
  std::vector<std::string> characters(1);
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string number, source, character;
    std::getline(fields, number, '\t');
    std::getline(fields, source, '\t');
    std::getline(fields, character, '\t');
    characters.push_back(character);
  }
  return characters;
}

// The maps of the whole PC set build a font of every code from 33 to 247,
// and each symbol whose character the library's table knows is the one
// that the map's comment names: the numbers still mean what they did.
TEST(BundledLibraries, CompleteMapsBuildEveryCode) {
  const std::vector<std::string> characters = TableCharacters(ReadBytes(MORVETHA_BUILD_DIR "/library-pc/SYMBOLS.TSV"));
  for (const char* map : {"simplex-pc.map", "duplex-pc.map"}) {
    SCOPED_TRACE(map);
    ScratchFolder folder;
    const std::string mapPath = std::string(MORVETHA_SOURCE_DIR "/docs/") + map;
    const std::string font = (folder.path() / "FONT.FNT").string();
    const std::vector<std::string_view> arguments = {mapPath, MORVETHA_BUILD_DIR "/library-pc/", font};
    std::ostringstream out, err;
    ASSERT_EQ(RunFontScript(arguments, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find(": 215 codes (33 to 247), "), std::string::npos) << out.str();

    std::istringstream lines(ReadBytes(mapPath));
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
      int code = 0;
      std::size_t symbol = 0;
      std::string hash, character;
      if (line.empty() || line[0] == '#' || !(std::istringstream(line) >> code >> symbol >> hash >> character))
        continue;
      ASSERT_LT(symbol, characters.size()) << line;
      if (characters[symbol].empty()) continue;
      EXPECT_EQ(characters[symbol], character) << line;
      ++checked;
    }
    EXPECT_GT(checked, 100);  // the composed symbols of the map
  }
}

}  // namespace
}  // namespace morvetha

// morvetha-fontcheck FONT --library DIR --map OUT: the map that rebuilds a
// font, as a user runs it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "font_bytes.h"
#include "fontfile/font_map.h"
#include "support/fixture_library.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;
using testing::FontFile;
using testing::FontWords;

struct MapRun {
  int status;
  std::string output;  // standard output and error
  std::string map;     // the map written, "" when none
};

// A library of three symbols, 1 and 3 the same stroke; runs the font check
// on `font` with `options` (DIR for the library's folder).
MapRun CheckWithMap(const std::string& font, std::string options) {
  ScratchFolder folder;
  morvetha::testing::WriteLibrary(folder.path(), {{{0, 0}, {4, 4}}, {{1, 1}}, {{0, 0}, {4, 4}}});
  WriteBytes(folder.path() / "f.fnt", font);
  // Each pass fills in the first DIR left, so options that name the folder twice, for the library
  // and for the map, get both.
  for (std::size_t at = options.find("DIR"); at != std::string::npos; at = options.find("DIR")) {
    options.replace(at, 3, folder.path().string());
  }
  const std::string command = std::string(MORVETHA_FONTCHECK) + " '" + folder.path().string() + "/f.fnt' " + options +
                              " >'" + folder.path().string() + "/out.txt' 2>&1";
  const int status = std::system(command.c_str());
  // The name is fixed: a map written anywhere but DIR/f.map would count as none.
  const auto map = folder.path() / "f.map";
  // A map that does not exist becomes "", so a test can ask for its absence without a failed read.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder.path() / "out.txt"),
          std::filesystem::exists(map) ? ReadBytes(map) : ""};
}

TEST(FontCheckMap, EveryCodeMatched) {
  // The dot of code 33 is symbol 2 alone. The stroke of code 34 fits symbols 1 and 3; the map
  // takes 1 and names 3 in a remark.
  const MapRun run = CheckWithMap(FontFile(FontWords({{{1, 1}}, {{0, 0}, {4, 4}}})), "--library DIR --map DIR/f.map");
  EXPECT_EQ(run.status, 0) << run.output;
  const FontMap map = ParseFontMap(run.map);
  // The assignments mean something only once the written map has been read back without a problem.
  ASSERT_TRUE(map.problems.empty());
  EXPECT_EQ(map.AssignmentTable[33], 2);
  EXPECT_EQ(map.AssignmentTable[34], 1);
  EXPECT_NE(run.map.find(" 34     1  # also 3\n"), std::string::npos) << run.map;
  EXPECT_NE(run.output.find("code 34: symbols 1, 3 have its pairs; the map takes 1\n"), std::string::npos)
      << run.output;
  // The test's fonts name another segment than the editor's.
  EXPECT_NE(run.output.find("the header's segment is 1234 hex; the font script writes 2000 hex there"),
            std::string::npos);
}

TEST(FontCheckMap, ACodeNoSymbolMatchesIsToldAndFailsTheRun) {
  // The pairs of code 34 belong to no symbol, and the last word is 5 instead of the usual 0. The
  // run fails but still writes the map, and code 35 after the gap is matched all the same. The
  // slash after DIR must make no difference.
  const MapRun run =
      CheckWithMap(FontFile(FontWords({{{1, 1}}, {{9, 9}, {8, 8}}, {{1, 1}}}, 5)), "--library DIR/ --map DIR/f.map");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("f.fnt: code 34: no symbol of the library has its 2 pairs\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("the word after the pairs is 5"), std::string::npos) << run.output;
  EXPECT_NE(run.map.find("# code 34: no symbol of the library has its 2 pairs\n"), std::string::npos) << run.map;
  const FontMap map = ParseFontMap(run.map);
  EXPECT_EQ(map.AssignmentTable[33], 2);
  // An unmatched code has only a remark in the map, so its entry reads as 0, no symbol.
  EXPECT_EQ(map.AssignmentTable[34], 0);
  EXPECT_EQ(map.AssignmentTable[35], 2);
}

TEST(FontCheckMap, NoMapWithoutAWholeFontOrALibrary) {
  const std::string font = FontFile(FontWords({{{1, 1}}}));
  // The font is 17 bytes long; its first 12 end inside its only pair. Status 1 means the work
  // failed, 2 that the command line was wrong.
  const struct {
    const char* name;
    std::string font;
    const char* options;
    int status;
    const char* told;
  } cases[] = {
      {"a font cut short", font.substr(0, 12), "--library DIR --map DIR/f.map", 1, "no map: not a whole font file"},
      {"no library there", font, "--library DIR/none --map DIR/f.map", 1,
       "none/HERSHEY.001: cannot be read: No such file or directory"},
      {"a map without a library", font, "--map DIR/f.map", 2, "--map needs --library\nusage:"},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, as the rows share the same expectations.
    SCOPED_TRACE(c.name);
    const MapRun run = CheckWithMap(c.font, c.options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.output.find(c.told), std::string::npos) << run.output;
    EXPECT_EQ(run.map, "");
  }
}

}  // namespace
}  // namespace morvetha::tools

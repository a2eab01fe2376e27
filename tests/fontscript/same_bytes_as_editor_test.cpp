// The font script writes byte for byte what the editor saves after the
// same assignments.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "fontscript/editor_session.h"
#include "fontscript/test_libraries.h"
#include "support/fixture_library.h"
#include "fontfile/font_map.h"
#include "tools/fontscript/font_script.h"

namespace morvetha::testing {
namespace {

struct SameBytesCase {
  const char* label;
  std::vector<Pairs> (*library)();
  std::string map;
  std::vector<Assignment> keys;  // the editor's function-key presses, in order
};

void PrintTo(const SameBytesCase& c, std::ostream* out) { *out << c.label; }

// Every code from 33 to 247, with symbols that cycle through all 30 of the
// small library's symbols, loaded or not; assigned from the last code
// down, so the editor starts on the short last code page.
SameBytesCase EveryCode() {
  SameBytesCase c{"every code", SmallLibrary, "", {}};
  for (int code = 247; code >= 33; --code) {
    const int symbol = (code * 7) % 30 + 1;
    c.map += std::to_string(code) + " " + std::to_string(symbol) + "\n";
    c.keys.emplace_back(code, symbol);
  }
  return c;
}

const SameBytesCase kCases[] = {
    {"two codes", SmallLibrary, "33 1\n34 2\n", {{33, 1}, {34, 2}}},
    {"every kind of symbol, quoted codes",
     SmallLibrary,
     "# the odd ones\n"
     "'!' 4    # two strokes\n"
     "'\"' 3    # no points\n"
     "\"#\" 5    # too many points\n"
     "'$' 25   # the last record\n"
     "37 27    # past the last record\n"
     "'&' 12\n"
     "\"'\" 1\n",
     {{39, 1}, {38, 12}, {37, 27}, {36, 25}, {35, 5}, {34, 3}, {33, 4}}},
    {"codes after a gap",
     SmallLibrary,
     "33 6\r\n34 7\r\n35 8\r\n36 9\r\n37 10\r\n38 11\r\n39 12\r\n40 13\r\n\r\n# 41 has none\r\n42 14\r\n45 2\r\n",
     {{33, 6}, {34, 7}, {35, 8}, {36, 9}, {37, 10}, {38, 11}, {39, 12}, {40, 13}, {42, 14}, {45, 2}}},
    {"code 33 without a symbol", SmallLibrary, "34 2\n40 7\n", {{34, 2}, {40, 7}}},
    {"symbol 0 leaves a code empty", SmallLibrary, "33 1\n34 0\n35 2\n", {{33, 1}, {35, 2}}},
    {"the last assignment of a code holds", SmallLibrary, "33 1\n44 20\n", {{33, 5}, {44, 9}, {33, 1}, {44, 20}}},
    EveryCode(),
    {"symbols around 2000 in a full index",
     FullLibrary,
     "33 2000\n34 2001\n35 2010\n36 1999\n37 1\n",
     {{33, 2000}, {34, 2001}, {35, 2010}, {36, 1999}, {37, 1}}},
};

// The label as a test name: its letters and digits, words joined.
std::string TestName(const char* label) {
  std::string name;
  bool capital = true;
  for (const char* c = label; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
      capital = true;
    } else {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      capital = false;
    }
  }
  return name;
}

class SameBytesAsEditor : public ::testing::TestWithParam<SameBytesCase> {};

TEST_P(SameBytesAsEditor, ScriptWritesTheEditorsFile) {
  const SameBytesCase& c = GetParam();
  ScratchFolder library;
  const std::vector<Pairs> symbols = c.library();
  WriteLibrary(library.path(), symbols);
  ScratchFolder out;
  const std::string editorFile = (out.path() / "EDITOR.FNT").string();
  const std::string scriptFile = (out.path() / "SCRIPT.FNT").string();

  const auto editorTable =
      SaveInEditor(library.Directory(), static_cast<int>(symbols.size()), c.keys, editorFile);
  const FontMap map = ParseFontMap(c.map);
  ASSERT_TRUE(map.problems.empty()) << map.problems.front().what;
  ASSERT_EQ(map.AssignmentTable, editorTable) << "the map and the keys do not make the same assignments";
  FontScript(library.Directory()).Write(map, scriptFile);

  const std::string editorBytes = ReadBytes(editorFile);
  ASSERT_GE(editorBytes.size(), 11u);
  EXPECT_EQ(ReadBytes(scriptFile), editorBytes);
}

INSTANTIATE_TEST_SUITE_P(Maps, SameBytesAsEditor, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SameBytesCase>& info) { return TestName(info.param.label); });

// The bundled library as the build makes it: codes 33 to 126 spread over
// its symbols in ascending order, so the editor pages forward only.
TEST(SameBytesAsEditorOnTheBundledLibrary, PrintableCodes) {
  const std::string library = MORVETHA_LIBRARY_DIR;
  const auto loaded = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*loaded, library);
  const int symbolCount = loaded->SymbolCount;
  ASSERT_GE(symbolCount, 1 + (126 - 33) * 13);
  std::vector<Assignment> keys;
  std::string map;
  for (int code = 33; code <= 126; ++code) {
    const int symbol = 1 + (code - 33) * 13;
    keys.emplace_back(code, symbol);
    map += std::to_string(code) + " " + std::to_string(symbol) + "\n";
  }
  ScratchFolder out;
  const std::string editorFile = (out.path() / "EDITOR.FNT").string();
  const std::string scriptFile = (out.path() / "SCRIPT.FNT").string();

  SaveInEditor(library, symbolCount, keys, editorFile);
  const FontScriptResult result = FontScript(library).Write(ParseFontMap(map), scriptFile);

  EXPECT_EQ(result.codeCount, 94);
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(ReadBytes(scriptFile), ReadBytes(editorFile));
}

}  // namespace
}  // namespace morvetha::testing

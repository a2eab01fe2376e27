// The font docs/simplex.map builds from the bundled library, spaced by that
// library's own table: every code is its symbol, and the digits keep
// Hershey's equal widths. Skipped while the bundled library has no table.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "font_bytes.h"
#include "support/fixture_library.h"
#include "tools/fontcheck/font_glyphs.h"

namespace morvetha::tools {
namespace {

TEST(BundledSpacing, SimplexMapIsSpacedByItsSymbolsOwnBounds) {
  if (!std::filesystem::exists(MORVETHA_LIBRARY_DIR "SYMBOLS.TSV")) {
    GTEST_SKIP() << "the bundled library has no SYMBOLS.TSV";
  }
  morvetha::testing::ScratchFolder folder;
  const std::string font = (folder.path() / "SIMPLEX.FNT").string();
  const int status = std::system((std::string(MORVETHA_FONTSCRIPT) + " " MORVETHA_SOURCE_DIR "/docs/simplex.map " +
                                  MORVETHA_LIBRARY_DIR + " '" + font + "' >/dev/null")
                                     .c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const SpacingLibrary library = LoadSpacingLibrary(MORVETHA_LIBRARY_DIR);
  ASSERT_EQ(library.table.problem, "");
  const std::string bytes = morvetha::testing::ReadBytes(font);
  const std::vector<FontGlyph> glyphs = GlyphsOf(CheckFontFile(testing::Bytes(bytes)), &library);
  ASSERT_EQ(glyphs.size(), 94u);
  std::set<int> digitAdvances;
  for (const FontGlyph& glyph : glyphs) {
    const TableSymbol* own = library.table.Find(glyph.symbol);
    ASSERT_NE(own, nullptr) << "code " << glyph.code << " matches no symbol of the table";
    EXPECT_EQ(glyph.advance, own->right - own->left);
    if (glyph.code >= '0' && glyph.code <= '9') digitAdvances.insert(glyph.advance);
  }
  EXPECT_EQ(digitAdvances.size(), 1u);
}

}  // namespace
}  // namespace morvetha::tools

// The library a font is spaced by: its table, which symbol each saved code
// is, and the glyphs' spacing from that symbol's own bounds.

#include <gtest/gtest.h>

#include "font_bytes.h"
#include "support/fixture_library.h"
#include "support/fixture_table.h"
#include "tools/fontcheck/font_glyphs.h"
#include "tools/fontcheck/library_table.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::Pairs;
using morvetha::testing::ScratchFolder;
using morvetha::testing::TableLine;
using morvetha::testing::WriteBytes;
using morvetha::testing::WriteLibrary;
using morvetha::testing::WriteSymbolTable;
using testing::Bytes;
using testing::FontFile;
using testing::FontWords;

constexpr const char* kHeading = "number\tsource\tcharacter\tname\thershey\tleft\tright\n";

struct TableCase {
  const char* name;
  std::string text;
  const char* problem;  // empty: the table reads
};

class LibraryTableText : public ::testing::TestWithParam<TableCase> {};

TEST_P(LibraryTableText, ReadsWholeOrNotAtAll) {
  const TableCase& c = GetParam();
  const LibraryTable table = ParseLibraryTable(c.text);
  EXPECT_EQ(table.problem, c.problem);
  if (table.problem.empty()) {
    ASSERT_EQ(table.symbols.size(), 2u);
    EXPECT_EQ(table.Find(2)->character, "\xC3\xA9");
    EXPECT_EQ(table.Find(2)->left, -9);
    EXPECT_EQ(table.Find(2)->right, 10);
    EXPECT_EQ(table.Find(3), nullptr);
  } else {
    EXPECT_TRUE(table.symbols.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LibraryTableText,
    ::testing::Values(
        TableCase{"good", std::string(kHeading) + "1\trowmans.jhf\tA\t\t501\t-9\t9\n2\tcompose\t\xC3\xA9\t\t0\t-9\t10\n",
                  ""},
        TableCase{"without_a_last_line_end",
                  std::string(kHeading) + "1\tr.jhf\tA\t\t501\t-9\t9\n2\tr.jhf\t\xC3\xA9\teacute\t0\t-9\t10", ""},
        TableCase{"empty", "", "SYMBOLS.TSV is empty"},
        TableCase{"other_heading", "number\tleft\tright\n1\t-9\t9\n", "SYMBOLS.TSV line 1: the heading is not the table's"},
        TableCase{"short_line", std::string(kHeading) + "1\tr.jhf\tA\t501\t-9\t9\n",
                  "SYMBOLS.TSV line 2: 6 fields where the table has 7"},
        TableCase{"gap_in_numbers", std::string(kHeading) + "1\tr.jhf\tA\t\t501\t-9\t9\n3\tr.jhf\tB\t\t502\t-9\t9\n",
                  "SYMBOLS.TSV line 3: the number \"3\" where 2 comes next"},
        TableCase{"bound_not_a_number", std::string(kHeading) + "1\tr.jhf\tA\t\t501\t-9\t9\r\n",
                  "SYMBOLS.TSV line 2: the hershey, left and right fields are not all whole numbers"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(LibraryTable, MissingBesideTheLibrary) {
  ScratchFolder folder;
  EXPECT_EQ(ReadLibraryTable(folder.Directory()).problem, "no SYMBOLS.TSV beside the library");
}

// Symbols: 1 a bar, 2 a dot, 3 the bar again, 4 empty (a blank), 5 a
// slash whose last pair the stroke file lacks.
const std::vector<Pairs> kSymbols{{{0, 0}, {4, 0}}, {{1, 1}}, {{0, 0}, {4, 0}}, {}, {{-2, -3}, {2, 3}, {5, 5}}};

std::string LibraryFolder(const ScratchFolder& folder, bool withTable) {
  WriteLibrary(folder.path(), kSymbols);
  // The stroke file ends before symbol 5's last pair.
  std::string strokes = morvetha::testing::ReadBytes(folder.path() / "HERSHEY.002");
  WriteBytes(folder.path() / "HERSHEY.002", strokes.substr(0, strokes.size() - 4));
  if (withTable) {
    WriteSymbolTable(folder.path(),
                     {{-5, 9, "", "a.jhf"}, {-2, 2, "", "a.jhf"}, {-6, 10, "", "a.jhf"}, {-8, 8, "", "b.jhf"}, {-4, 4, "", "c.jhf"}});
  }
  return folder.Directory();
}

TEST(SymbolMatch, FindsTheLowestSymbolWithTheSamePairsAsTheStrokeReaderReadsThem) {
  ScratchFolder folder;
  const SymbolMatcher matcher(ReadLibrarySymbols(LibraryFolder(folder, false)));
  const std::pair<std::vector<Pair>, int> cases[] = {
      {{{0, 0}, {4, 0}}, 1},            // symbols 1 and 3: the lowest
      {{{1, 1}}, 2},
      {{}, 4},                          // the empty symbol, never symbol 0
      {{{-2, -3}, {2, 3}, {0, 0}}, 5},  // the missing pair reads as (0, 0)
      {{{-2, -3}, {2, 3}, {5, 5}}, 0},  // as the source had it, but not as the library holds it
      {{{0, 0}}, 0},                    // a part of a symbol
      {{{4, 0}, {0, 0}}, 0},            // the same points the other way
  };
  for (const auto& [pairs, number] : cases) EXPECT_EQ(matcher.Match(pairs), number) << pairs.size();
}

// A font spaced by the fixture library: codes 33 to 36 are symbol 1's bar,
// symbol 2's dot, a stroke of no symbol and an empty code.
struct SpacedFont {
  SpacingLibrary library;
  std::vector<FontGlyph> glyphs;
};

SpacedFont Spaced(bool withTable) {
  ScratchFolder folder;
  SpacedFont font{LoadSpacingLibrary(LibraryFolder(folder, withTable)), {}};
  const std::vector<std::vector<Pair>> codes{{{0, 0}, {4, 0}}, {{1, 1}}, {{0, 0}, {3, 3}}, {}};
  font.glyphs = GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords(codes)))), &font.library);
  return font;
}

TEST(GlyphSpacing, TakesAMatchedSymbolsOwnBoundsAndTheStrokesOtherwise) {
  const SpacedFont font = Spaced(true);
  const std::vector<FontGlyph>& glyphs = font.glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  const std::pair<int, int> expected[] = {{-5, 14}, {-2, 4}, {-kGlyphMargin, 3 + 2 * kGlyphMargin}, {-8, 16}};
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].left, expected[i].first) << glyphs[i].code;
    EXPECT_EQ(glyphs[i].advance, expected[i].second) << glyphs[i].code;
    EXPECT_EQ(glyphs[i].baseline, kBaselineY);
  }
  EXPECT_EQ(SourcesOf(glyphs, font.library), (std::vector<std::string>{"a.jhf", "b.jhf"}));
  EXPECT_EQ(glyphs[0].symbol, 1);
  EXPECT_EQ(glyphs[2].symbol, 0);
  EXPECT_EQ(glyphs[3].symbol, 4);
}

TEST(GlyphSpacing, WithoutATableEveryGlyphIsSpacedByItsStrokes) {
  const std::vector<FontGlyph> spaced = Spaced(false).glyphs;
  const std::vector<FontGlyph> plain =
      GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords({{{0, 0}, {4, 0}}, {{1, 1}}, {{0, 0}, {3, 3}}, {}})))));
  ASSERT_EQ(spaced.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(spaced[i].left, plain[i].left);
    EXPECT_EQ(spaced[i].advance, plain[i].advance);
  }
  EXPECT_EQ(spaced[1].symbol, 2);  // matched all the same
}

}  // namespace
}  // namespace morvetha::tools

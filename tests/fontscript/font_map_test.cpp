// Reading the text map of codes to symbols.

#include <gtest/gtest.h>

#include <string>

#include "fontfile/font_map.h"

namespace morvetha {
namespace {

struct GoodLine {
  const char* text;
  int code;
  int symbol;
};

class FontMapGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(FontMapGoodLine, AssignsTheCode) {
  const GoodLine& c = GetParam();
  const FontMap map = ParseFontMap(c.text);
  ASSERT_TRUE(map.problems.empty()) << map.problems.front().what;
  // Every other entry stays 0, so comparing the whole table also shows that no second code was
  // touched.
  std::array<std::int16_t, 256> expected{};
  expected[static_cast<std::size_t>(c.code)] = static_cast<std::int16_t>(c.symbol);
  EXPECT_EQ(map.AssignmentTable, expected);
  // For `65 0` the expected table is all zeros, and only this line number shows that the line was
  // taken.
  EXPECT_EQ(map.lineOfCode[static_cast<std::size_t>(c.code)], 1);
}

// Leading zeros stay decimal (`0065 007` is 65 and 7), a # ends a number without a blank before
// it, and a quoted # is a character, not a comment. Quoted characters are read as UTF-8 and turned
// into their PC code: bytes C3 A9 are U+00E9, code 130, and E2 89 88 are U+2248, code 247, the
// highest allowed. 32767 is the largest value a std::int16_t table entry holds.
INSTANTIATE_TEST_SUITE_P(Lines, FontMapGoodLine,
                         ::testing::Values(GoodLine{"33 1", 33, 1}, GoodLine{"  247\t32767  ", 247, 32767},
                                           GoodLine{"0065 007", 65, 7}, GoodLine{"65 0", 65, 0},
                                           GoodLine{"65 12#note", 65, 12}, GoodLine{"65 12 # note", 65, 12},
                                           GoodLine{"'A' 65", 65, 65}, GoodLine{"\"A\" 1", 65, 1},
                                           GoodLine{"'#' 2 # the hash", 35, 2}, GoodLine{"'\"' 3", 34, 3},
                                           GoodLine{"\"'\" 4", 39, 4}, GoodLine{"'!' 5", 33, 5},
                                           GoodLine{"'~' 6", 126, 6}, GoodLine{"'\xC3\xA9' 7", 130, 7},
                                           GoodLine{"'\xE2\x89\x88' 8", 247, 8},
                                           GoodLine{"'\xE2\x8C\x82' 9", 127, 9}, GoodLine{"33 1\r", 33, 1}));

struct BadLine {
  const char* text;
  const char* what;
};

class FontMapBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(FontMapBadLine, SaysWhatIsWrongAndAssignsNothing) {
  const BadLine& c = GetParam();
  const FontMap map = ParseFontMap(c.text);
  ASSERT_EQ(map.problems.size(), 1u);
  EXPECT_EQ(map.problems[0].line, 1);
  EXPECT_EQ(map.problems[0].what, c.what);
  EXPECT_EQ(map.AssignmentTable, (std::array<std::int16_t, 256>{}));
}

// A quoted character must be valid UTF-8, have a place in the PC set and lie in the range: U+20AC
// fails on the second, U+00B0 with code 248 on the third. C0 A1 is an overlong form of '!' and
// must not pass as code 33; E9 alone is a lead byte without its followers. `65x` is no code at
// all, while in `65 1x` the 1 is read and the leftover `x` is reported. 99999999999 does not fit
// in 32 bits, yet the message repeats it in full.
INSTANTIATE_TEST_SUITE_P(
    Lines, FontMapBadLine,
    ::testing::Values(
        BadLine{"32 1", "code 32 is outside 33 to 247"}, BadLine{"248 1", "code 248 is outside 33 to 247"},
        BadLine{"-1 1", "code -1 is outside 33 to 247"},
        BadLine{"99999999999 1", "code 99999999999 is outside 33 to 247"},
        BadLine{"' ' 1", "the character U+0020 has code 32, which is outside 33 to 247"},
        BadLine{"'\xC2\xB0' 1", "the character U+00B0 has code 248, which is outside 33 to 247"},
        BadLine{"'\xE2\x82\xAC' 1", "the character U+20AC is not in the PC character set"},
        BadLine{"'\t' 1", "the character U+0009 is not in the PC character set"},
        BadLine{"'AB' 1", "expected one character between the quotes and a closing '"},
        BadLine{"'A\" 1", "expected one character between the quotes and a closing '"},
        BadLine{"\"A", "expected one character between the quotes and a closing \""},
        BadLine{"'", "a quote with no character after it"},
        BadLine{"'\xE9' 1", "the quoted character is not UTF-8 text"},
        BadLine{"'\xC0\xA1' 1", "the quoted character is not UTF-8 text"},
        BadLine{"A 1", "expected a code: a number from 33 to 247 or a quoted character"},
        BadLine{"65x 1", "expected a code: a number from 33 to 247 or a quoted character"},
        BadLine{"0x41 1", "expected a code: a number from 33 to 247 or a quoted character"},
        BadLine{"65, 1", "expected a code: a number from 33 to 247 or a quoted character"},
        BadLine{"65", "code 65 has no symbol number"}, BadLine{"65   # none", "code 65 has no symbol number"},
        BadLine{"'A'1", "expected blanks between the code and the symbol number"},
        BadLine{"65 A", "expected a symbol number after the code, found \"A\""},
        BadLine{"65 'A' # quoted", "expected a symbol number after the code, found \"'A'\""},
        BadLine{"65 -1", "symbol -1 is outside 0 to 32767"},
        BadLine{"65 32768", "symbol 32768 is outside 0 to 32767"},
        BadLine{"65 1 2", "unexpected text after the symbol number: \"2\""},
        BadLine{"65 1x # why", "unexpected text after the symbol number: \"x\""},
        BadLine{"65 1.5", "unexpected text after the symbol number: \".5\""}));

// With CRLF line ends an empty line still holds a carriage return, which must count as blank.
TEST(FontMap, SkipsBlankAndCommentLines) {
  const FontMap map = ParseFontMap("\n   \n# a comment\n\t# another\r\n\r\n");
  EXPECT_TRUE(map.problems.empty());
  EXPECT_EQ(map.AssignmentTable, (std::array<std::int16_t, 256>{}));
}

TEST(FontMap, ReportsEveryBadLineWithItsNumberAndKeepsTheGoodOnes) {
  const FontMap map = ParseFontMap(
      "# font\r\n"   // 1
      "33 1\r\n"     // 2
      "34 300000\r\n"  // 3
      "\r\n"         // 4
      "'A' 7\r\n"    // 5
      "33 2\r\n"     // 6: 33 is taken on line 2
      "65 8\r\n"     // 7: 'A' is 65, taken on line 5
      "36 9");       // 8, no line end
  ASSERT_EQ(map.problems.size(), 3u);
  EXPECT_EQ(map.problems[0].line, 3);
  EXPECT_EQ(map.problems[0].what, "symbol 300000 is outside 0 to 32767");
  EXPECT_EQ(map.problems[1].line, 6);
  EXPECT_EQ(map.problems[1].what, "code 33 is already assigned on line 2");
  EXPECT_EQ(map.problems[2].line, 7);
  EXPECT_EQ(map.problems[2].what, "code 65 is already assigned on line 5");

  EXPECT_EQ(map.AssignmentTable[33], 1);
  EXPECT_EQ(map.AssignmentTable[34], 0);
  EXPECT_EQ(map.AssignmentTable[36], 9);
  EXPECT_EQ(map.AssignmentTable[65], 7);
  EXPECT_EQ(map.lineOfCode[36], 8);
  EXPECT_EQ(map.lineOfCode[65], 5);
}

TEST(FontMap, AByteOrderMarkReadsAsNone) {
  const std::string text = "'!' 714\r\n34 717\r\n";
  const FontMap plain = ParseFontMap(text);
  const FontMap marked = ParseFontMap("\xEF\xBB\xBF" + text);
  EXPECT_TRUE(marked.problems.empty());
  EXPECT_EQ(marked.AssignmentTable, plain.AssignmentTable);
  EXPECT_EQ(marked.lineOfCode, plain.lineOfCode);
  // Only at the start: further on it is a bad line.
  EXPECT_EQ(ParseFontMap(text + "\xEF\xBB\xBF" "35 1\n").problems.size(), 1u);
}

// A table entry of 0 looks the same whether the code was given 0 or never named, so a repeat
// cannot be found by looking for a non-zero entry. The second line must still be refused and its 3
// kept out of the table.
TEST(FontMap, SymbolZeroStillTakesTheCode) {
  const FontMap map = ParseFontMap("40 0\n40 3\n");
  ASSERT_EQ(map.problems.size(), 1u);
  EXPECT_EQ(map.problems[0].what, "code 40 is already assigned on line 1");
  EXPECT_EQ(map.AssignmentTable[40], 0);
}

}  // namespace
}  // namespace morvetha

/*
 * Checks the text side of Screen in modes 0, 2 and 9: placing and wrapping text, scrolling, number
 * format, cursor limits and clearing. Each parameterised test runs once per mode on a fresh Screen
 * and compares two records of the same text, the character cells and the pixels painted for them.
 * Rows and columns count from 1. The CharacterSet tests at the end need no Screen and check the
 * glyph tables and the Unicode mapping directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/memory/memory_host.h"
#include "support/screen_text.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/glyphs.h"
#include "platform/screen.h"

namespace morvetha {
namespace {

using testing::RowText;

// Whether every pixel of a text cell has colour 0.
bool CellIsDark(const Screen& screen, int row, int column) {
  const int h = screen.CellHeight();
  // Cells are 8 pixels wide and h high. Row 3, column 5 covers x 32 to 39 and y from 2 * h to 3 *
  // h - 1.
  for (int y = (row - 1) * h; y < row * h; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) {
      if (screen.Pixel(x, y) != 0) return false;
    }
  }
  return true;
}

class ScreenText : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(screen.SetScreenMode(GetParam())); }
  MemoryHost host;
  // Built from host, so it has to be declared after it.
  Screen screen{host};
};

TEST_P(ScreenText, CharacterPaintsItsWholeCellFromTheCharacterSet) {
  screen.SetTextCursor(3, 5);
  screen.WriteText("A");
  const int h = screen.CellHeight();
  // The cell height picks the glyph table: 8 rows or 14. Index 65 is the letter A.
  auto glyphRow = [h](int y) { return h == 8 ? kGlyphs8x8[65][y] : kGlyphs8x14[65][y]; };
  // Mode 2 keeps one bit per pixel, so the usual ink 7 reads back as 1.
  const std::uint8_t ink = GetParam() == 2 ? 1 : 7;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit is the leftmost pixel: x 0 tests 0x80 and x 7 tests 0x01.
      const bool set = glyphRow(y) & (0x80 >> x);
      EXPECT_EQ(screen.Pixel(32 + x, 2 * h + y), set ? ink : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(screen.TextCell(3, 5), 'A');
  EXPECT_EQ(screen.CursorColumn(), 6);
  // A blank written over it clears the cell, background included.
  screen.SetTextCursor(3, 5);
  screen.WriteText(" ");
  EXPECT_TRUE(CellIsDark(screen, 3, 5));
}

TEST_P(ScreenText, ColumnEightyMovesToTheNextRow) {
  screen.SetTextCursor(5, 1);
  // Starting at column 1, 80 characters fill row 5 and the other five go to row 6, leaving the
  // cursor at column 6.
  screen.WriteText(std::string(85, 'x'));
  EXPECT_EQ(RowText(screen, 5), std::string(80, 'x'));
  EXPECT_EQ(RowText(screen, 6), "xxxxx");
  EXPECT_EQ(screen.CursorRow(), 6);
  EXPECT_EQ(screen.CursorColumn(), 6);
}

TEST_P(ScreenText, TextThatDoesNotFitBeginsOnTheNextRow) {
  struct Case {
    int column;
    int length;
    int row, startColumn;  // where the text lands
  };
  // Text stays on its row if column + length - 1 is at most 80: 71 + 10 - 1 is 80 and fits, 72 +
  // 10 - 1 is 81 and moves down. Column 1 is the exception, since a fresh row would give no more
  // room.
  const Case cases[] = {
      {71, 10, 4, 71},  // exactly fits: columns 71..80
      {72, 10, 5, 1},   // one too long: next row
      {1, 90, 4, 1},    // at column 1 it is written from there and wraps
      {80, 1, 4, 80},
      {80, 2, 5, 1},
  };
  for (const Case& c : cases) {
    // Without this, letters left by an earlier case could satisfy or spoil the checks of the next.
    screen.ClearScreen();
    screen.SetTextCursor(4, c.column);
    screen.WriteText(std::string(c.length, 'q'));
    EXPECT_EQ(screen.TextCell(c.row, c.startColumn), 'q') << c.column << " " << c.length;
    if (c.startColumn > 1) {
      // A blank just before the expected start proves that the text begins there and not further
      // left.
      EXPECT_EQ(screen.TextCell(c.row, c.startColumn - 1), ' ');
    }
    if (c.row == 5) {
      EXPECT_EQ(RowText(screen, 4), "") << c.column << " " << c.length;
    }
  }
}

TEST_P(ScreenText, LineEndOnRowsTwentyFourAndTwentyFiveScrollsRowsOneToTwentyFour) {
  for (int row = 1; row <= 25; ++row) {
    screen.SetTextCursor(row, 1);
    // No line end is asked for and no row is filled, so nothing scrolls while the screen is set
    // up.
    screen.WriteText("row" + std::to_string(row));
  }
  // A line end on row 23 only moves down.
  screen.SetTextCursor(23, 10);
  // Empty text with a line end writes no character and only moves the cursor.
  screen.WriteText("", true);
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(RowText(screen, 1), "row1");

  // Column 6 is the first one after the five characters of "row24".
  screen.SetTextCursor(24, 6);
  screen.WriteText("!", true);
  EXPECT_EQ(RowText(screen, 1), "row2");
  EXPECT_EQ(RowText(screen, 23), "row24!");
  EXPECT_EQ(RowText(screen, 24), "");
  EXPECT_EQ(RowText(screen, 25), "row25");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // The pixels moved with the cells: row 1 now looks as row 2 did.
  Screen reference(host);
  // The reference is newly set to the same mode, so its text starts at row 1, column 1.
  ASSERT_TRUE(reference.SetScreenMode(GetParam()));
  reference.WriteText("row2");
  const int h = screen.CellHeight();
  for (int y = 0; y < h; ++y) {
    // 64 pixels are eight cells: the four of "row2" and four blank ones, where leftovers of the
    // scroll would show.
    for (int x = 0; x < 64; ++x) ASSERT_EQ(screen.Pixel(x, y), reference.Pixel(x, y)) << x << "," << y;
  }
  // The empty row text above speaks for the cells only; this checks that the pixels of the freed
  // row were cleared too.
  for (int column = 1; column <= 80; ++column) EXPECT_TRUE(CellIsDark(screen, 24, column)) << column;

  // Row 25 stays; a line end there scrolls rows 1 to 24 again.
  screen.SetTextCursor(25, 6);
  screen.WriteText("?", true);
  EXPECT_EQ(RowText(screen, 25), "row25?");
  EXPECT_EQ(RowText(screen, 1), "row3");
  EXPECT_EQ(screen.CursorRow(), 24);
}

TEST_P(ScreenText, WrapOnTheLastRowScrollsToo) {
  screen.SetTextCursor(25, 79);
  screen.WriteText("ab");
  EXPECT_EQ(screen.TextCell(25, 79), 'a');
  EXPECT_EQ(screen.TextCell(25, 80), 'b');
  // Row 25 does not scroll, so after the wrap the cursor goes up to the freed row 24.
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_P(ScreenText, NumberText) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  // A number takes a blank or a minus sign in front and a blank behind. The smallest value is
  // written as a subtraction because 2147483648 does not fit an int.
  const Case cases[] = {{7, " 7 "}, {-7, "-7 "}, {0, " 0 "}, {32767, " 32767 "}, {-32768, "-32768 "},
                        {2147483647, " 2147483647 "}, {-2147483647 - 1, "-2147483648 "}};
  for (const Case& c : cases) {
    screen.SetTextCursor(2, 1);
    // Blanks out the previous number, whose extra digits would otherwise stay behind a shorter
    // one.
    screen.WriteText(std::string(20, ' '));
    screen.SetTextCursor(2, 1);
    screen.WriteNumber(c.value);
    // RowText leaves out the blanks at the end of a row, so the number's closing blank is put back
    // for the comparison.
    EXPECT_EQ(RowText(screen, 2) + std::string(" "), c.text) << c.value;
    // The closing blank counts here: " 7 " moves the cursor from column 1 to 4.
    EXPECT_EQ(screen.CursorColumn(), 1 + static_cast<int>(std::string(c.text).size()));
  }
}

TEST_P(ScreenText, CursorOutsideTheGridIsRefused) {
  const int bad[][2] = {{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-1, -1}};
  for (const auto& rc : bad) {
    try {
      screen.SetTextCursor(rc[0], rc[1]);
      ADD_FAILURE() << rc[0] << "," << rc[1];
    } catch (const PlatformError& e) {
      EXPECT_STREQ(e.what(), "Illegal function call");
    }
  }
  // The last valid cell is accepted, and the third argument hides the cursor.
  screen.SetTextCursor(25, 80, false);
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_FALSE(screen.CursorShown());
  screen.SetTextCursor(1, 1);
  // Leaving out the third argument keeps the cursor hidden instead of showing it again.
  EXPECT_FALSE(screen.CursorShown());
}

TEST_P(ScreenText, ClearWithoutViewportClearsAllAndHomesTheCursor) {
  screen.SetTextCursor(10, 10);
  screen.WriteText("hello");
  screen.ClearScreen();
  EXPECT_EQ(screen.TextCell(10, 10), ' ');
  EXPECT_TRUE(CellIsDark(screen, 10, 10));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST_P(ScreenText, TextIsNotClippedByTheViewport) {
  // SetViewport throws in mode 0, so the test would fail there before it wrote anything.
  if (GetParam() == 0) GTEST_SKIP() << "no viewport in text mode";
  screen.SetViewport(0, 100, 639, 150);
  screen.SetTextCursor(1, 1);
  screen.WriteText("A");
  // Row 1 lies above the viewport's top at pixel row 100, so ink here means the text ignored it.
  EXPECT_FALSE(CellIsDark(screen, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenText, ::testing::Values(0, 2, 9));

template <std::size_t kHeight>
bool Inked(const GlyphTable<kHeight>& table, int code) {
  for (std::uint8_t row : table[code]) {
    if (row != 0) return true;
  }
  return false;
}

template <std::size_t kHeight>
void ExpectUsableGlyphs(const GlyphTable<kHeight>& table) {
  // Codes 0, 32 and 255 have to be blank in both tables.
  for (int code : {0, 32, 255}) EXPECT_FALSE(Inked(table, code)) << code;
  // Smiley, heart, triangle, letters, accented letter, box lines, block,
  // Greek, infinity, identity, square.
  for (int code : {1, 3, 16, 65, 97, 130, 158, 169, 179, 201, 219, 224, 236, 240, 252, 254}) {
    EXPECT_TRUE(Inked(table, code)) << code;
  }
  EXPECT_NE(table['A'], table['B']);
  EXPECT_NE(table[224], table[225]);  // alpha and sharp s
  EXPECT_NE(table[195], table[226]);  // box tee and Gamma
  for (std::uint8_t row : table[219]) EXPECT_EQ(row, 0xFF);
  // The double box corner reaches the cell's right and bottom edges.
  EXPECT_NE(table[201][kHeight - 1], 0);
  // Bit 0 is the rightmost pixel, so the middle row must touch the right edge, as the last row
  // must hold ink for the bottom one.
  EXPECT_NE(table[201][kHeight / 2] & 1, 0);
}

TEST(CharacterSet, GlyphsAreThereAndTheBlanksAreBlank) {
  ExpectUsableGlyphs(kGlyphs8x8);
  ExpectUsableGlyphs(kGlyphs8x14);
}

TEST(CharacterSet, TypedCharactersFindTheirCodes) {
  // A character with no code in the set, such as the euro sign, gives 0, the same result as the
  // null character.
  const struct {
    char32_t character;
    int code;
  } cases[] = {{U'A', 65}, {U'~', 126}, {U'\u00E9', 130}, {U'\u2554', 201}, {U'\u03B1', 224},
               {U'\u263A', 1}, {U'\u00A0', 255}, {U'\u20AC', 0}, {U'\u0000', 0}};
  for (const auto& c : cases) EXPECT_EQ(Cp437FromUnicode(c.character), c.code) << static_cast<int>(c.character);
  // Starts at 1 because 0 also stands for "no code". The round trip also shows that no two of
  // these codes share a Unicode character.
  for (int code = 1; code < 256; ++code) EXPECT_EQ(Cp437FromUnicode(kCp437ToUnicode[code]), code);
}

}  // namespace
}  // namespace morvetha

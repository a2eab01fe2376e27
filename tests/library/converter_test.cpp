/*
 * Converts small fonts in a scratch folder and compares the two library files, the summary and the
 * error text with literal values. Convert wraps ConvertFonts so that a test gets the status and
 * both streams together, while one test drives LibraryBuilder directly to reach its size limit.
 * The failure tests also demand that the output folder was not created.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert.h"
#include "library_builder.h"
#include "support/fixture_library.h"

namespace morvetha::hershey {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

struct ConverterRun {
  int status;
  std::string out;
  std::string err;
};

ConverterRun Convert(const std::vector<std::string>& fonts, const std::filesystem::path& folder) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = ConvertFonts(fonts, folder, out, err);
  return {status, out.str(), err.str()};
}

// Glyph 501 has a pen up; the second glyph gives only the placeholder
// number and continues on the next line.
constexpr const char* kTwoGlyphs =
    "  501  5MWRFRT RRY\n"
    "12345  4JZLFXF\n"
    "RW\n";

TEST(ConvertFonts, WritesBothFilesByteForByte) {
  ScratchFolder folder;
  const auto font = folder.path() / "two.jhf";
  WriteBytes(font, kTwoGlyphs);
  const ConverterRun run = Convert({font.string()}, folder.path() / "lib");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // An index row holds the number, the width and the count of pairs, pen-up included. M and W are
  // -5 and 5 from R, giving width 10; J and Z are -8 and 8, giving 16. The placeholder 12345 is
  // written as 0.
  EXPECT_EQ(ReadBytes(folder.path() / "lib" / "HERSHEY.001"), "501 10 4\r\n0 16 3\r\n");
  // Each coordinate is a little-endian 16-bit value: the letter's distance from R, with y negated.
  // F is 70 - 82 = -12 and so becomes 0C 00. The length 28, for seven pairs of four bytes, must be
  // given because the literal contains zero bytes.
  const std::string strokes(
      "\x00\x00\x0C\x00"   // (0, 12)
      "\x00\x00\xFE\xFF"   // (0, -2)
      "\xC0\xFF\x00\x00"   // pen up
      "\x00\x00\xF9\xFF"   // (0, -7)
      "\xFA\xFF\x0C\x00"   // (-6, 12)
      "\x06\x00\x0C\x00"   // (6, 12)
      "\x00\x00\xFB\xFF",  // (0, -5)
      28);
  EXPECT_EQ(ReadBytes(folder.path() / "lib" / "HERSHEY.002"), strokes);
  EXPECT_EQ(run.out,
            "files read:         1\n"
            "glyphs:             2\n"
            "duplicates dropped: 0\n"
            "symbols written:    2 to " + (folder.path() / "lib" / "HERSHEY.001").string() + " and HERSHEY.002\n");
}

TEST(ConvertFonts, KeepsEachGlyphOnceInTheOrderGiven) {
  ScratchFolder folder;
  // a.jhf is given first; b.jhf's first glyph repeats a.jhf's second one
  // and brings that glyph's real number. CR LF line ends.
  WriteBytes(folder.path() / "b.jhf", "  777  2JZRR\r\n  778  2IZSS\r\n");
  WriteBytes(folder.path() / "a.jhf", "12345  2KYPP\r\n12345  2KYRR\r\n");
  const ConverterRun run = Convert({(folder.path() / "a.jhf").string(), (folder.path() / "b.jhf").string()},
                          folder.path() / "lib");
  ASSERT_EQ(run.status, 0) << run.err;
  // The merged symbol keeps its place and its width Y - K = 14 from a.jhf and takes only the
  // number from b.jhf, whose J and Z would give 16. Bounds therefore play no part in finding
  // duplicates.
  EXPECT_EQ(ReadBytes(folder.path() / "lib" / "HERSHEY.001"), "0 14 1\r\n777 14 1\r\n778 17 1\r\n");
  EXPECT_NE(run.out.find("duplicates dropped: 1\n"), std::string::npos);
  EXPECT_NE(run.out.find("symbols written:    3 "), std::string::npos);
}

TEST(LibraryBuilder, StopsAtTwoThousandSymbols) {
  std::vector<JhfGlyph> glyphs(kMaxLibrarySymbols + 2);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i].number = static_cast<int>(i);
    // Splitting the index gives each glyph a different point: 1234 becomes (34, 12).
    glyphs[i].pairs = {{static_cast<std::int16_t>(i % 100), static_cast<std::int16_t>(i / 100)}};
  }
  glyphs.back().pairs = glyphs.front().pairs;  // a duplicate, not a symbol left out
  LibraryBuilder builder;
  builder.AddFont(glyphs);
  EXPECT_EQ(builder.symbols().size(), static_cast<std::size_t>(kMaxLibrarySymbols));
  // With the last glyph repeating the first, one more distinct glyph remains than fits. The repeat
  // counts as a duplicate even though the library is already full.
  EXPECT_EQ(builder.counts().leftOut, 1);
  EXPECT_EQ(builder.counts().duplicates, 1);
  // Each kept glyph has one pair, so kMaxLibrarySymbols - 1 pairs stand before the last symbol.
  EXPECT_EQ(builder.symbols().back().firstValue, kMaxLibrarySymbols - 1);
}

TEST(ConvertFonts, RejectsAMalformedLineAndWritesNothing) {
  const struct {
    const char* text;
    const char* error;  // after "file:"
  } cases[] = {
      {"  501", "1: line too short for a glyph number (columns 1-5) and a vertex count (columns 6-8)"},
      {"  5x1  1JZ", "1: glyph number \"  5x1\" is not a number"},
      {"       1JZ", "1: glyph number \"     \" is not a number"},
      {"40000  1JZ", "1: glyph number 40000 is above 32767"},
      {"  501 x1JZ", "1: vertex count \" x1\" is not a number"},
      {"  501  0", "1: vertex count 0 leaves no room for the bounds"},
      {"  501502JZ", "1: vertex count 502 gives more than 500 pairs"},
      {"  501  3JZRF", "1: the file ends after 2 of the glyph's 3 vertices"},
      {"  501  2JZRFRG", "1: 2 characters more than the 2 vertices of the glyph on line 1"},
      {"  501  3JZ\nRFRGRH\n", "2: 2 characters more than the 3 vertices of the glyph on line 1"},
      {"  501  2JZR\x01", "1: character 0x01 is not a coordinate letter"},
      {"  501  3JZRF\nR\x7F", "2: character 0x7F is not a coordinate letter"},
      {"  501  1ZJ", "1: left bound \"Z\" lies right of right bound \"J\""},
      {"  501  1JZ\n\n  5x2  1JZ\n", "3: glyph number \"  5x2\" is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder folder;
    const auto good = folder.path() / "a.jhf";
    const auto bad = folder.path() / "b.jhf";
    WriteBytes(good, "  501  1JZ\n");
    WriteBytes(bad, c.text);
    // The good font comes first, so a converter that wrote each font as it was read would leave a
    // folder behind and fail the last check.
    const ConverterRun run = Convert({good.string(), bad.string()}, folder.path() / "lib");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bad.string() + ":" + c.error + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "lib"));
  }
}

TEST(ConvertFonts, RefusesAFontItCannotRead) {
  ScratchFolder folder;
  const std::string missing = (folder.path() / "missing.jhf").string();
  const ConverterRun run = Convert({missing}, folder.path() / "lib");
  EXPECT_EQ(run.status, 1);
  // No line was reached, so the message carries the path without a line number.
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "lib"));
}

}  // namespace
}  // namespace morvetha::hershey

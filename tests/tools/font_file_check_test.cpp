/*
 * Feeds font files built in memory to CheckFontFile and pins each finding's kind, byte offset and
 * wording, then the text that DescribeFontFile and CodeTable make of a report. The helpers change
 * one word or one pair list of a good two-code font, so the expected offsets follow from the
 * layout. Data word i, counted from 0, lies at byte 7 + 2i, after the 7-byte header; with two
 * codes, the pairs of code 33 therefore begin at byte 13.
 */
#include "tools/fontcheck/font_file_check.h"

#include <gtest/gtest.h>

#include "font_bytes.h"

namespace morvetha::tools {
namespace {

using testing::Bytes;
using testing::FontFile;
using testing::FontWords;

// Both numbers make the marker: the pair (-64, 5) in the coordinate_range row is judged as a
// coordinate out of range instead.
constexpr Pair kUp{-64, 0};

// Code 33: two strokes; code 34: a dot. 16 data words, a 39-byte file.
std::vector<std::vector<Pair>> GoodCodes() { return {{{0, 0}, {4, 0}, kUp, {2, -2}, {2, 2}}, {{1, 1}}}; }

// Pair k of code 33, counted from 0, starts at byte 13 + 4k. In pen_up_twice the second marker is
// pair 3, so its warning stands at byte 25.
std::string WithCodes33(std::vector<Pair> pairs) { return FontFile(FontWords({pairs, {{1, 1}}})); }

std::string WithWord(std::size_t index, int value) {
  std::vector<int> words = FontWords(GoodCodes());
  // Word 0 is the code count, words 1 and 2 the point counts of codes 33 and 34; the index must
  // stay below 16. The number of words does not change, so the length field still fits and only
  // the changed word is at fault.
  words[index] = value;
  return FontFile(words);
}

struct BrokenFile {
  const char* name;
  std::string bytes;
  Finding::Kind kind;
  std::size_t offset;
  const char* text;
  // Warnings alone leave the file passing; one error fails it.
  bool passes;
};

class FontFileCheck : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(FontFileCheck, FindsTheFaultAtItsOffset) {
  const BrokenFile& file = GetParam();
  const FontFileReport report = CheckFontFile(Bytes(file.bytes));
  bool found = false;
  for (const Finding& finding : report.findings) {
    // One match is enough and other findings may stand beside it: the file cut to 33 bytes gives
    // two errors, each with its own row.
    found = found || (finding.kind == file.kind && finding.offset == file.offset && finding.text == file.text);
  }
  EXPECT_TRUE(found) << DescribeFontFile(report, file.name);
  EXPECT_EQ(report.Passed(), file.passes) << DescribeFontFile(report, file.name);
}

const std::string kGood = FontFile(FontWords(GoodCodes()));

// With a count of 6 for code 33 there are 7 pairs, which need 1 + 2 + 14 + 1 = 18 words, 36 bytes,
// but 32 are there. With 4 there are 5 pairs, 28 bytes, so the surplus begins at 7 + 28 = 35.
// Strings with zero bytes inside are given their length, as a plain literal would end at the first
// zero. The odd_length file really holds 3 data bytes, so its length field is odd but not
// mismatched.
INSTANTIATE_TEST_SUITE_P(
    Faults, FontFileCheck,
    ::testing::Values(
        BrokenFile{"bad_marker", std::string(1, '\0') + kGood.substr(1), Finding::Kind::Error, 0,
                   "the marker byte is 00 hex; a font file begins with FD hex", false},
        BrokenFile{"length_below_size", kGood + std::string(2, '\0'), Finding::Kind::Error, 5,
                   "the length field says 32 data bytes, but the file holds 34 after the header: "
                   "2 bytes follow the data from byte 39",
                   false},
        BrokenFile{"truncated_length", kGood.substr(0, 33), Finding::Kind::Error, 5,
                   "the length field says 32 data bytes, but the file holds 26 after the header: "
                   "the file is cut short at byte 33",
                   false},
        BrokenFile{"truncated_points", kGood.substr(0, 33), Finding::Kind::Error, 33,
                   "the count table asks for 6 pairs, so the data should be 32 bytes, but they end "
                   "after 26, inside the pairs of code 34 (\")",
                   false},
        BrokenFile{"count_too_high", WithWord(1, 6), Finding::Kind::Error, 39,
                   "the count table asks for 7 pairs, so the data should be 36 bytes, but they end "
                   "after 32, inside the pairs of code 34 (\")",
                   false},
        BrokenFile{"count_too_low", WithWord(1, 4), Finding::Kind::Error, 35,
                   "the count table asks for 5 pairs, so the data should be 28 bytes; the 4 bytes "
                   "from byte 35 on belong to no code",
                   false},
        BrokenFile{"negative_count", WithWord(2, -1), Finding::Kind::Error, 11,
                   "code 34 (\") has the point count -1, below 0", false},
        BrokenFile{"too_many_codes", WithWord(0, 216), Finding::Kind::Error, 7,
                   "the file says the font holds 216 codes, but a font holds 0 to 215 (codes 33 to 247): the file is "
                   "damaged, or it is no font file", false},
        BrokenFile{"count_table_cut", FontFile({3, 1}), Finding::Kind::Error, 11,
                   "the data end inside the count table: the font holds 3 codes, which need 3 count words, the file "
                   "holds 1",
                   false},
        BrokenFile{"no_header", std::string("\xFD\x34\x12", 3), Finding::Kind::Error, 0,
                   "the file is 3 bytes long, too short for the 7-byte header (marker, segment, offset, length)",
                   false},
        BrokenFile{"odd_length", std::string("\xFD\0\0\0\0\x03\0\0\0\0", 10), Finding::Kind::Error, 5,
                   "the length field 3 is odd, but the data are whole 16-bit words", false},
        BrokenFile{"pen_up_first", WithCodes33({kUp, {0, 0}, {4, 0}}), Finding::Kind::Warning, 13,
                   "code 33 (!) begins with a pen-up marker; the editor draws it as a point at (-64, 0)", true},
        BrokenFile{"pen_up_twice", WithCodes33({{0, 0}, {4, 0}, kUp, kUp, {2, 2}}), Finding::Kind::Warning, 25,
                   "code 33 (!) has two pen-up markers in a row; the editor draws it as a point at (-64, 0)",
                   true},
        BrokenFile{"pen_up_last", WithCodes33({{0, 0}, {4, 0}, kUp}), Finding::Kind::Warning, 21,
                   "code 33 (!) ends with a pen-up marker, which begins no stroke", true},
        BrokenFile{"coordinate_range", WithCodes33({{0, 0}, {70, 0}, {-64, 5}}), Finding::Kind::Warning, 17,
                   "code 33 (!) has the pair (70, 0) outside -63 to 63, where the symbols' coordinates lie "
                   "(and 1 more)",
                   true}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

TEST(FontFileCheck, GoodFileHasNoFindings) {
  const FontFileReport report = CheckFontFile(Bytes(kGood));
  EXPECT_TRUE(report.findings.empty()) << DescribeFontFile(report, "good");
  // Stops the test here if a code is missing, before codes[1] is read.
  ASSERT_EQ(report.codes.size(), 2u);
  EXPECT_EQ(report.codes[0].pairs, GoodCodes()[0]);
  EXPECT_EQ(report.codes[1].pairs, GoodCodes()[1]);
  // The five pairs of code 33 take 20 bytes from byte 13.
  EXPECT_EQ(report.codes[1].pairsOffset, 33u);
  EXPECT_EQ(report.lastWord, 0);
}

TEST(FontFileCheck, EmptyFontIsTheElevenByteFile) {
  // A code count of 0 and the last word, 4 bytes after the header.
  const FontFileReport report = CheckFontFile(Bytes(FontFile({0, 0})));
  EXPECT_TRUE(report.findings.empty()) << DescribeFontFile(report, "empty");
  EXPECT_EQ(report.codeCount, 0);
  EXPECT_EQ(report.lastWord, 0);
}

TEST(FontFileCheck, ReportAndTableInPlainWords) {
  const FontFileReport report = CheckFontFile(Bytes(WithCodes33({kUp, {0, 0}, {4, -3}})));
  EXPECT_EQ(DescribeFontFile(report, "a.fnt"),
            "a.fnt: 31 bytes\n"
            "  header: marker FD hex, segment 1234 hex, offset 0, length 24\n"
            "  2 codes saved, 33 to 34, 4 pairs read, last word 0\n"
            "Warning at byte 13: code 33 (!) begins with a pen-up marker; the editor draws it as a point "
            "at (-64, 0).\n"
            "The file passes the check, with 1 warning.\n");
  // A leading marker counts as a point: it stretches the box to x -64, and the three pairs make
  // one stroke.
  EXPECT_EQ(CodeTable(report),
            "code  char  points  strokes  bounding box\n"
            "  33  !          3        1  x -64 to 4, y -3 to 0\n"
            "  34  \"          1        1  x 1 to 1, y 1 to 1\n");
}

TEST(FontFileCheck, VerdictCountsErrorsAndWarnings) {
  // The zero byte takes the place of the marker that substr drops, which is the error; the pen-up
  // at the end of code 33 is the warning.
  const FontFileReport report = CheckFontFile(Bytes(std::string(1, '\0') + WithCodes33({{0, 0}, kUp}).substr(1)));
  const std::string text = DescribeFontFile(report, "b.fnt");
  EXPECT_NE(text.find("The file fails the check: 1 error, 1 warning.\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace morvetha::tools

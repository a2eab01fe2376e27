// Text on the paper: size, wrapping, alignment, line ends, missing
// characters and text that does not fit, on a font of bars whose every
// glyph is 6 units wide and whose capitals are 10 high (at --size 10 a
// unit is a millimetre).

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_fixture.h"
#include "tools/plot/text_layout.h"

namespace morvetha::tools {
namespace {

using testing::BarFontBytes;
using testing::GlyphsOfBytes;

// Lays out short texts on A4 and reads the result back from the strokes alone. Each glyph of the
// test font is a single bar, so a stroke's first point tells its line and the pen's place before
// it; LinesOf turns these back into rows of X and blanks for the wrapping cases. The other tests
// look at single bars, at the warnings, or at the message of the LayoutError that a refused text
// throws. The expected numbers rest on the margin, baseline and line step below.
constexpr double kMargin_mm = 10;
// 277 mm above the paper's foot, as y grows upwards.
constexpr double kFirstBaseline_mm = 297 - kMargin_mm - 10;  // A4, the bars' tops at the margin
constexpr double kLineStep_mm = 15;                          // 1.5 times the size

// Paper, margins and line spacing keep their defaults, which the constants above must match.
LayoutOptions TenMillimetres(std::optional<double> width_mm = std::nullopt, Align align = Align::Left) {
  LayoutOptions options;
  options.size_mm = 10;
  options.width_mm = width_mm;
  options.align = align;
  return options;
}

// Divides as double, so that fractions of a millimetre survive.
double Mm(std::int32_t units) { return static_cast<double>(units) / kUnitsPerMm; }

// The lines as the bars show them: an X per glyph, a blank per 16 mm of gap
// (a blank's advance), the lines by their baselines.
std::vector<std::string> LinesOf(const std::vector<Polyline>& strokes) {
  // Keyed by line number from 0: a bar standing at 262 mm gives (277 - 262) / 15 = 1, the second
  // line. The map keeps the lines in order, so its last key is the lowest line with a bar.
  std::map<int, std::vector<double>> barsByLine;
  for (const Polyline& stroke : strokes) {
    const int line = static_cast<int>(std::lrint((kFirstBaseline_mm - Mm(stroke.front().y)) / kLineStep_mm));
    barsByLine[line].push_back(Mm(stroke.front().x) - 3);  // the pen before the glyph
  }
  // Sized by the last line number, so a line without bars in between stays as an empty string;
  // blank lines after the last bar do not show.
  std::vector<std::string> lines(barsByLine.empty() ? 0 : barsByLine.rbegin()->first + 1);
  for (auto& [line, pens] : barsByLine) {
    // The gaps are measured from left to right, whatever order the strokes come in.
    std::sort(pens.begin(), pens.end());
    double at = kMargin_mm;
    for (double pen : pens) {
      // For "XX XX" the second X ends at 22 and the third starts at 38: 16 mm, one blank. The
      // first gap counts from the margin, which shows an indent.
      lines[line] += std::string(static_cast<std::size_t>(std::lrint((pen - at) / 16)), ' ') + "X";
      at = pen + 6;
    }
  }
  return lines;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct WrapCase {
  const char* name;
  const char* text;
  std::optional<double> width_mm;
  std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesWhereTheWidthAndTheLineEndsSay) {
  const WrapCase& wrap = GetParam();
  const TextLayout layout = LayOutText(GlyphsOfBytes(BarFontBytes()), wrap.text, TenMillimetres(wrap.width_mm));
  EXPECT_EQ(LinesOf(layout.strokes), wrap.lines);
  EXPECT_TRUE(layout.warnings.empty());
}

// "XX XX" takes 12 + 16 + 12 = 40 mm, so it fits 40 and breaks at 39.9. Of a long word six glyphs
// fit, 36 mm, while a seventh would need 42. Blanks at the end of a line do not count towards its
// width.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(WrapCase{"one_line_without_width", "XX  XX", std::nullopt, {"XX  XX"}},
                      WrapCase{"exact_fit", "XX XX XX", 40, {"XX XX", "XX"}},
                      WrapCase{"a_hair_short", "XX XX XX", 39.9, {"XX", "XX", "XX"}},
                      WrapCase{"long_word_broken", "XXXXXXXXXX", 40, {"XXXXXX", "XXXX"}},
                      WrapCase{"long_word_after_short", "XX XXXXXXXXXX", 40, {"XX", "XXXXXX", "XXXX"}},
                      WrapCase{"indent_kept_break_blanks_dropped", " XX    XX", 40, {" XX", "XX"}},
                      WrapCase{"trailing_blanks_fit", "XX XX   ", 40, {"XX XX"}},
                      WrapCase{"last_line_end_closes_the_line", "XX\n", std::nullopt, {"XX"}},
                      WrapCase{"blank_line_a_paragraph", "XX\n\nXX", std::nullopt, {"XX", "", "XX"}},
                      WrapCase{"crlf_line_ends", "XX\r\nX\r\n", 100, {"XX", "X"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(Layout, AlignsWithinTheWidthOrTheMargins) {
  const auto glyphs = GlyphsOfBytes(BarFontBytes());
  const auto firstBar = [&](std::optional<double> width, Align align) {
    return Mm(LayOutText(glyphs, "XX", TenMillimetres(width, align)).strokes.front().front().x);
  };
  EXPECT_EQ(firstBar(40, Align::Left), 13);
  // "XX" is 12 mm wide, which leaves 28 of the 40: half of it goes before a centred line, all of
  // it before one set right. The 3 is the bar's place in its glyph.
  EXPECT_EQ(firstBar(40, Align::Center), 10 + 14 + 3);
  EXPECT_EQ(firstBar(40, Align::Right), 10 + 28 + 3);
  // Without a width the margins are the box: 210 - 20 = 190 mm, less 12 leaves 178, half of which
  // is 89.
  EXPECT_EQ(firstBar(std::nullopt, Align::Center), 10 + 89 + 3);
  EXPECT_EQ(firstBar(std::nullopt, Align::Right), 200 - 12 + 3);
}

TEST(Layout, SizeIsTheCapitalsHeightOrElseTheTallestSymbols) {
  LayoutOptions options;
  options.size_mm = 5;
  const Polyline bar = LayOutText(GlyphsOfBytes(BarFontBytes()), "A", options).strokes.front();
  EXPECT_EQ(bar.back().y - bar.front().y, 5 * kUnitsPerMm);
  EXPECT_EQ(Mm(bar.back().y), 297 - 10);

  // No capitals: a bar 10 high and one 20 high standing lower.
  using testing::FontFile, testing::FontWords;
  // The taller bar's 20 units become 5 mm, a quarter of a millimetre each, so the 10-unit bar is
  // 2.5 mm high and a foot at -5 lies 1.25 mm lower.
  const auto lowercase = GlyphsOfBytes(FontFile(FontWords({{{0, 0}, {0, 10}}, {{0, -5}, {0, 15}}})));
  const auto strokes = LayOutText(lowercase, "!\"", options).strokes;
  EXPECT_EQ(strokes[0].back().y - strokes[0].front().y, kUnitsPerMm * 5 / 2);
  EXPECT_EQ(strokes[1].back().y - strokes[1].front().y, 5 * kUnitsPerMm);
  EXPECT_EQ(strokes[1].front().y, strokes[0].front().y - kUnitsPerMm * 5 / 4);  // standing on the tallest's foot
}

TEST(Layout, NamesEachCharacterTheFontLacksAndLeavesItsAdvanceBlank) {
  const TextLayout layout = LayOutText(GlyphsOfBytes(BarFontBytes()), "A\n \u00e9\u0416B", TenMillimetres());
  // Columns count characters, not bytes: the first missing one takes two bytes in UTF-8, yet the
  // next is column 3.
  EXPECT_EQ(layout.warnings, (std::vector<std::string>{"line 2, column 2: the font has no '\u00e9' (code 130)",
                                                       "line 2, column 3: '\u0416' is not in the PC character set"}));
  ASSERT_EQ(layout.strokes.size(), 2u);
  // The leading blank and the two missing characters each advance the pen 16 mm.
  EXPECT_EQ(Mm(layout.strokes[1].front().x), 10 + 3 * 16 + 3);
}

struct RefusedText {
  const char* name;
  std::string text;
  const char* message;
};

class RefusedLayout : public ::testing::TestWithParam<RefusedText> {};

TEST_P(RefusedLayout, SaysWhatIsWrong) {
  try {
    LayOutText(GlyphsOfBytes(BarFontBytes()), GetParam().text, TenMillimetres());
    // Reached only when nothing was thrown.
    FAIL() << "laid out";
  } catch (const LayoutError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// Each X closes its own line, so Lines(18) with more text after it makes 19 lines.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "X\n";
  return text;
}

// 33 glyphs take 198 mm of the 190 between the margins, 8 too many. 19 lines take 18 steps of 15
// and one height of 10, 280 mm of 277, 3 too many. '~' lies past 'Z', the font's last code.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedLayout,
    ::testing::Values(
        RefusedText{"empty", "", "the text is empty"},
        RefusedText{"blanks_and_line_ends", "  \n \r\n", "the text is empty"},
        RefusedText{"nothing_the_font_draws", "\u20ac~", "the font draws none of the text's characters"},
        RefusedText{"too_wide", std::string(33, 'X'),
                    "the text is 8.0 mm too wide for the paper within margins of 10.0 mm"},
        RefusedText{"too_tall", Lines(19), "the text is 3.0 mm too tall for the paper within margins of 10.0 mm"},
        RefusedText{"both", Lines(18) + std::string(33, 'X'),
                    "the text is 8.0 mm too wide and 3.0 mm too tall for the paper within margins of 10.0 mm"}),
    [](const ::testing::TestParamInfo<RefusedText>& info) { return std::string(info.param.name); });

// 17 steps of 15 and a height of 10 make 265 mm, within the 277 there are.
TEST(Layout, EighteenLinesFillThePageThatNineteenOverflow) {
  EXPECT_EQ(LinesOf(LayOutText(GlyphsOfBytes(BarFontBytes()), Lines(18), TenMillimetres()).strokes).size(), 18u);
}

}  // namespace
}  // namespace morvetha::tools

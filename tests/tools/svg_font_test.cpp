/*
 * Builds fonts in memory, turns them into glyphs and checks the SVG font text written from them.
 * One test compares the whole text; another reads the path data back into strokes and compares
 * these with the pairs the font was made of. XmlCheck judges the markup, so it is tested first on
 * short texts of its own. Where xmllint is installed, it gives a second opinion.
 */
#include "tools/fontcheck/svg_font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "font_bytes.h"
#include "support/fixture_library.h"
#include "tools/fontcheck/glyph_names.h"
#include "xml_check.h"

namespace morvetha::tools {
namespace {

using testing::Bytes;
using testing::FontFile;
using testing::FontWords;
using testing::XmlCheck;

constexpr Pair kUp{-64, 0};

// Codes 33 to 38: a stroke and a dot, four empty codes, a slash.
std::vector<FontGlyph> FixtureGlyphs() {
  // The codes take the same way as a real font: packed into words and a file, checked, then made
  // into glyphs. No library is passed, so the spacing comes from the strokes alone.
  const std::vector<std::vector<Pair>> codes{
      {{0, 0}, {4, 0}, {4, 8}, kUp, {2, 11}}, {}, {}, {}, {}, {{-2, -3}, {2, 3}}};
  return GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords(codes)))));
}

struct XmlCase {
  const char* text;
  bool wellFormed;
};

TEST(XmlCheck, TellsWellFormedFromBroken) {
  const XmlCase cases[] = {
      {"<?xml version=\"1.0\"?>\n<a x=\"1\" y='&amp;'><b/>t&#38;&#x26;<!-- c --></a>\n", true},
      {"<a><b></a></b>", false},
      {"<a x=\"1\" x=\"2\"/>", false},
      {"<a x=1/>", false},
      {"<a x=\"<\"/>", false},
      {"<a>&nbsp;</a>", false},
      {"<a>&amp</a>", false},
      {"<a/><b/>", false},
      {"<a>", false},
      {"text", false},
  };
  for (const XmlCase& c : cases) EXPECT_EQ(XmlCheck::Problem(c.text).empty(), c.wellFormed) << c.text;
}

// Path coordinates are the pairs less the glyph's left and baseline. For "!" these are -3 and -9,
// so (0, 0) becomes "3 9" and the dot (2, 11) becomes "5 20", written twice to form a line. The
// space is written besides the saved codes, which begin at 33, and empty codes get a glyph without
// a path.
TEST(SvgFont, WritesOneGlyphPerSavedCode) {
  EXPECT_EQ(SvgFont(FixtureGlyphs(), "Test & Co"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
            "<metadata>\n"
            "Font Test &amp; Co, made with morvetha-fontcheck from a library of stroke symbols.\n"
            "Its symbols from the Hershey Fonts come with this acknowledgement:\n"
            "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the\n"
            "U. S. National Bureau of Standards.\n"
            "The format of the Font data in this distribution was originally created by\n"
            "James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821\n"
            "(mit-eddie!ci-dandelion!hurt).\n"
            "</metadata>\n"
            "<defs>\n"
            "<font id=\"Test___Co\" horiz-adv-x=\"16\">\n"
            "<font-face font-family=\"Test &amp; Co\" units-per-em=\"32\" ascent=\"25\" descent=\"-7\" cap-height=\"21\" x-height=\"14\"/>\n"
            "<missing-glyph horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\" \" glyph-name=\"space\" horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\"!\" glyph-name=\"exclam\" horiz-adv-x=\"10\" d=\"M 3 9 L 7 9 L 7 17 M 5 20 L 5 20\"/>\n"
            "<glyph unicode=\"&quot;\" glyph-name=\"quotedbl\" horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\"#\" glyph-name=\"numbersign\" horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\"$\" glyph-name=\"dollar\" horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\"%\" glyph-name=\"percent\" horiz-adv-x=\"16\"/>\n"
            "<glyph unicode=\"&amp;\" glyph-name=\"ampersand\" horiz-adv-x=\"10\" d=\"M 3 6 L 7 12\"/>\n"
            "</font>\n"
            "</defs>\n"
            "</svg>\n");
}

// The path data back as strokes: "M" begins one, "L" extends it.
std::vector<Stroke> StrokesOfPath(const std::string& d, int left, int baseline) {
  std::vector<Stroke> strokes;
  std::istringstream in(d);
  std::string command;
  int x = 0, y = 0;
  // Each round takes a letter and two numbers. An empty path, as an empty code has, ends the loop
  // at once and gives no strokes.
  while (in >> command >> x >> y) {
    if (command == "M") strokes.emplace_back();
    EXPECT_TRUE(command == "M" || command == "L") << d;
    // Adding left and baseline undoes the shift made in writing: for "!", 3 - 3 and 9 - 9 give (0,
    // 0) again. A path has to begin with "M", which opens the stroke that back() refers to.
    strokes.back().push_back({static_cast<std::int16_t>(x + left), static_cast<std::int16_t>(y + baseline)});
  }
  // Tells a path read to its end from one where the loop stopped at a word in place of a number.
  EXPECT_TRUE(in.eof()) << d;
  return strokes;
}

// The d attribute of each <glyph>, by glyph name.
std::map<std::string, std::string> GlyphPaths(const std::string& svg) {
  std::map<std::string, std::string> paths;
  for (std::size_t at = svg.find("<glyph "); at != std::string::npos; at = svg.find("<glyph ", at + 1)) {
    const std::string element = svg.substr(at, svg.find("/>", at) - at);
    // The blank in front makes the search match a whole attribute name, so "name" would not be
    // found inside "glyph-name". The 3 skips that blank, the equals sign and the opening quote. A
    // missing attribute gives an empty string.
    auto value = [&](const std::string& name) {
      const std::size_t start = element.find(" " + name + "=\"");
      if (start == std::string::npos) return std::string();
      const std::size_t from = start + name.size() + 3;
      return element.substr(from, element.find('"', from) - from);
    };
    paths[value("glyph-name")] = value("d");
  }
  return paths;
}

TEST(SvgFont, EachGlyphPathHoldsExactlyTheFilesStrokes) {
  // A font of many shapes: markers in odd places, dots, far coordinates.
  const std::vector<std::vector<Pair>> codes{
      {{-10, -20}, {30, 40}, kUp, {5, 5}, kUp, {1, 2}, {3, 4}},
      {kUp, {0, 0}, {1, 1}},
      {{0, 0}, kUp, kUp, {7, -7}, kUp},
      {{-63, 63}},
      {}};
  const std::vector<FontGlyph> glyphs = GlyphsOf(CheckFontFile(Bytes(FontFile(FontWords(codes)))));
  const std::string svg = SvgFont(glyphs, "Shapes");
  EXPECT_EQ(XmlCheck::Problem(svg), "");
  const std::map<std::string, std::string> paths = GlyphPaths(svg);
  // The map keeps one entry per name, so two glyphs sharing a name would also make this count too
  // small.
  ASSERT_EQ(paths.size(), glyphs.size() + 1);  // and the blank
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const FontGlyph& glyph = glyphs[k];
    std::vector<Stroke> expected = SplitStrokes(codes[k]);
    for (Stroke& stroke : expected) {
      // The expected strokes must follow the writer here: SplitStrokes leaves a dot as one point,
      // while its path has "M" and "L" at the same place.
      if (stroke.size() == 1) stroke.push_back(stroke.front());  // a dot is a line to itself
    }
    EXPECT_EQ(StrokesOfPath(paths.at(std::string(GlyphName(glyph.code))), glyph.left, glyph.baseline), expected)
        << "code " << glyph.code;
  }
}

TEST(SvgFont, MetadataNamesTheGlyphsSources) {
  const std::string svg = SvgFont(FixtureGlyphs(), "F", {"rowmans.jhf", "a&b.svg"});
  EXPECT_NE(svg.find("Its glyphs come from rowmans.jhf, a&amp;b.svg.\nIts symbols from the Hershey Fonts"),
            std::string::npos)
      << svg;
  // Without a list of sources the sentence is left out altogether.
  EXPECT_EQ(SvgFont(FixtureGlyphs(), "F").find("Its glyphs come from"), std::string::npos);
  // Glyphs of the EMS fonts carry their licence with them.
  EXPECT_EQ(svg.find("SIL Open Font License"), std::string::npos);
  // One EMS source in the list is enough to bring the licence in, even beside a Hershey one.
  EXPECT_NE(SvgFont(FixtureGlyphs(), "F", {"rowmans.jhf", "EMSTech.svg"}).find("SIL Open Font License 1.1"),
            std::string::npos);
}

// Each byte that an id cannot hold becomes an underscore, so the two bytes of the e acute give
// two. A name that begins with a digit, hyphen or the like gets an underscore in front and keeps
// its first character: "2 Stroke" becomes "_2_Stroke". An empty name still needs an id and gets
// "font".
TEST(SvgFont, FontIdIsAValidXmlId) {
  const std::pair<const char*, const char*> cases[] = {
      {"Simplex Roman", "Simplex_Roman"}, {"2 Stroke", "_2_Stroke"}, {"-x.y", "_-x.y"},
      {"caf\xC3\xA9", "caf__"}, {"", "font"}, {"_ok-1.0", "_ok-1.0"}};
  for (const auto& [name, id] : cases) EXPECT_EQ(XmlId(name), id) << name;
}

// The first glyph's points span x from 0 to 4, so with a margin of 3 it starts at -3 and advances
// 10. An empty code has no bounds to measure and takes the fixed blank advance.
TEST(SvgFont, AdvanceIsTheBoundsWithAMarginEachSide) {
  const std::vector<FontGlyph> glyphs = FixtureGlyphs();
  EXPECT_EQ(glyphs[0].left, -kGlyphMargin);
  EXPECT_EQ(glyphs[0].advance, 4 + 2 * kGlyphMargin);
  EXPECT_EQ(glyphs[1].advance, kBlankAdvance);
}

// The font's name holds angle brackets, an ampersand and quotes, so the file parses only if they
// are escaped both in the metadata and in the attribute.
TEST(SvgFont, ParsesWithXmllintWhereInstalled) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  morvetha::testing::ScratchFolder folder;
  const auto file = folder.path() / "font.svg";
  morvetha::testing::WriteBytes(file, SvgFont(FixtureGlyphs(), "Test <&> \"Co\""));
  EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
}

}  // namespace
}  // namespace morvetha::tools

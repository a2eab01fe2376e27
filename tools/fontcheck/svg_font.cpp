/*
 * Builds the text of an SVG font from glyphs that are already read and spaced. SvgFont writes the
 * document from top to bottom: metadata with the sources and notices, the font's measures, a blank
 * for missing characters and for the space, then one element for each glyph. GlyphPath supplies
 * the outline and shifts it to the glyph's own left edge and baseline. Text from outside passes
 * through EscapeXml or XmlId before it enters the markup.
 */
#include "tools/fontcheck/svg_font.h"

#include "tools/drawing/svg_text.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/glyph_names.h"

namespace morvetha::tools {

namespace {

constexpr const char* kAcknowledgement =
    "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the\n"
    "U. S. National Bureau of Standards.\n"
    "The format of the Font data in this distribution was originally created by\n"
    "James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821\n"
    "(mit-eddie!ci-dandelion!hurt).\n";

// Works on single bytes, so each byte of a character beyond ASCII is refused. Digits, '-' and '.'
// are refused only in first place.
bool IsIdCharacter(char c, bool first) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  return letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

constexpr const char* kOflNotice =
    "Its glyphs from the EMS fonts (by Sheldon B. Michaels, converted by Windell H. Oskay) are\n"
    "under the SIL Open Font License 1.1 (https://openfontlicense.org), which this font\n"
    "keeps; the licence's text is OFL.txt beside the library they came from.\n";

// The EMS fonts' file names all begin so (EMSReadability.svg, EMSTech.svg).
bool HasOflSource(const std::vector<std::string>& sources) {
  for (const std::string& source : sources) {
    // rfind with position 0 looks only at the start, so "EMSTech.svg" counts and "MyEMS.svg" does
    // not.
    if (source.rfind("EMS", 0) == 0) return true;
  }
  return false;
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::string XmlId(const std::string& name) {
  if (name.empty()) return "font";
  // The underscore is put in front and the first byte is still copied or replaced below: "2nd
  // Font" becomes "_2nd_Font".
  std::string id = IsIdCharacter(name.front(), true) ? "" : "_";
  for (char c : name) id += IsIdCharacter(c, false) ? c : '_';
  return id;
}

std::string GlyphPath(const FontGlyph& glyph) {
  std::string d;
  for (const Stroke& stroke : glyph.strokes) {
    // Runs at least twice, so a stroke of the one point 3 4 gives "M 3 4 L 3 4". The stroke must
    // hold at least one point.
    for (std::size_t i = 0; i < stroke.size() || i < 2; ++i) {
      const Pair p = stroke[i < stroke.size() ? i : 0];
      if (!d.empty()) d += ' ';
      // With left -5 and baseline -9, the point (3, -9) is written as "8 0".
      d += (i == 0 ? "M " : "L ") + Number(p.x - glyph.left) + ' ' + Number(p.y - glyph.baseline);
    }
  }
  return d;
}

std::string SvgFont(const std::vector<FontGlyph>& glyphs, const std::string& family,
                    const std::vector<std::string>& sources) {
  const std::string name = EscapeXml(family);
  const std::string blank = Number(kBlankAdvance);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";
  svg += "<metadata>\nFont " + name + ", made with morvetha-fontcheck from a library of stroke symbols.\n";
  if (!sources.empty()) {
    svg += "Its glyphs come from";
    for (std::size_t i = 0; i < sources.size(); ++i) svg += (i == 0 ? " " : ", ") + EscapeXml(sources[i]);
    svg += ".\n";
  }
  if (HasOflSource(sources)) svg += kOflNotice;
  svg += std::string("Its symbols from the Hershey Fonts come with this acknowledgement:\n") + kAcknowledgement +
         "</metadata>\n";
  // The ID is made from the plain family name, not the escaped one, whose "&amp;" would leave
  // "_amp_" in it.
  svg += "<defs>\n<font id=\"" + XmlId(family) + "\" horiz-adv-x=\"" + blank + "\">\n";
  svg += "<font-face font-family=\"" + name + "\" units-per-em=\"" + Number(kUnitsPerEm) + "\" ascent=\"" +
         Number(kAscent) + "\" descent=\"" + Number(kDescent) + "\" cap-height=\"" + Number(kCapHeight) +
         "\" x-height=\"" + Number(kXHeight) + "\"/>\n";
  // The blank and the space are written here by hand, since the saved codes begin after the space.
  svg += "<missing-glyph horiz-adv-x=\"" + blank + "\"/>\n";
  svg += "<glyph unicode=\" \" glyph-name=\"space\" horiz-adv-x=\"" + blank + "\"/>\n";
  for (const FontGlyph& glyph : glyphs) {
    svg += "<glyph unicode=\"" + EscapeXml(CodeCharacter(glyph.code)) + "\" glyph-name=\"" +
           std::string(GlyphName(glyph.code)) + "\" horiz-adv-x=\"" + Number(glyph.advance) + "\"";
    const std::string d = GlyphPath(glyph);
    // A glyph without strokes gets no path but keeps its advance.
    if (!d.empty()) svg += " d=\"" + d + "\"";
    svg += "/>\n";
  }
  svg += "</font>\n</defs>\n</svg>\n";
  return svg;
}

}  // namespace morvetha::tools

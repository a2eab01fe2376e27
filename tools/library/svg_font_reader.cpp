/*
 * Turns the XML of an SVG stroke font into source glyphs in library units, reading the children of
 * the first font element twice. The first pass measures the capitals, because the scale, and from
 * it the flattening tolerance in font units, must be known before a glyph is drawn. The second
 * pass flattens each glyph's path, centres it on its advance and rounds it to pairs, leaving out
 * and counting glyphs with too many. A malformed attribute or path ends the whole read with a
 * SourceError that carries file and line.
 */
#include "svg_font_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "library_pair.h"
#include "svg_path.h"

namespace morvetha::hershey {

namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

bool Named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Searches depth first in document order: the node, what it contains, then its later siblings. A
// null node, such as the children of an empty element, gives null.
const xmlNode* FindElement(const xmlNode* node, const char* name) {
  for (; node != nullptr; node = node->next) {
    if (Named(node, name)) return node;
    if (const xmlNode* inside = FindElement(node->children, name)) return inside;
  }
  return nullptr;
}

std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
  // libxml2 hands out an allocated copy, which is freed here once the text is in a std::string. A
  // missing attribute stays distinct from an empty one.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

class FontError {
 public:
  explicit FontError(std::string_view fileName) : fileName_(fileName) {}
  [[noreturn]] void operator()(const xmlNode* node, const std::string& what) const {
    throw SourceError(fileName_ + ":" + std::to_string(xmlGetLineNo(node)) + ": " + what);
  }

 private:
  std::string fileName_;
};

// A number attribute, or `fallback` when the element has none.
std::optional<double> NumberAttribute(const xmlNode* node, const char* name, const FontError& fail) {
  const std::optional<std::string> text = Attribute(node, name);
  if (!text) return std::nullopt;
  double value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  while (begin < end && *begin == ' ') ++begin;
  const auto result = std::from_chars(begin, end, value);
  // The whole text must be consumed: "12px" stops at the p and an empty value parses nothing, so
  // both fail. from_chars also accepts "inf" and "nan", which isfinite refuses.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    fail(node, std::string(name) + " \"" + *text + "\" is not a number");
  }
  return value;
}

// The number of code points of UTF-8 text; the text is taken as libxml2
// hands it, well formed.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Table fields hold no TAB or line end.
bool FitsATableField(std::string_view text) { return text.find_first_of("\t\r\n") == std::string_view::npos; }

// The top of the font's H, measured on its path flattened far finer than
// the library needs; nothing when the font has no H standing above 0.
std::optional<double> TopOfH(const xmlNode* font, double unitsPerEm) {
  for (const xmlNode* node = font->children; node != nullptr; node = node->next) {
    if (!Named(node, "glyph") || Attribute(node, "unicode") != "H") continue;
    double top = 0;
    try {
      for (const PathStroke& stroke : ReadSvgPath(Attribute(node, "d").value_or(""), unitsPerEm * 1e-6)) {
        for (const PathPoint& point : stroke) top = std::max(top, point.y);
      }
    } catch (const PathError&) {
      return std::nullopt;  // reported when the glyph itself is read
    }
    // The first glyph for H decides, even when it gives no height; later ones are not tried.
    return top > 0 ? std::optional(top) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

SvgFontRead ReadSvgFont(std::string_view text, std::string_view fileName) {
  const std::string name(fileName);
  // No network and no DTD: the fonts name the SVG DTD, which is not needed.
  const Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), name.c_str(), nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                          &xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    std::string message = error != nullptr && error->message != nullptr ? error->message : "not well-formed XML";
    while (!message.empty() && message.back() == '\n') message.pop_back();
    const int line = error != nullptr ? error->line : 0;
    throw SourceError(name + ":" + std::to_string(line) + ": " + message);
  }
  const FontError fail(fileName);
  const xmlNode* font = FindElement(xmlDocGetRootElement(document.get()), "font");
  if (font == nullptr) throw SourceError(name + ": no <font> element: not an SVG font");
  const xmlNode* face = FindElement(font->children, "font-face");

  const double fontAdvance = NumberAttribute(font, "horiz-adv-x", fail).value_or(0);
  const double unitsPerEm = face ? NumberAttribute(face, "units-per-em", fail).value_or(1000) : 1000;
  // The arguments of value_or are evaluated in any case, so a malformed ascent is an error even
  // when cap-height is present.
  const double statedHeight = face ? NumberAttribute(face, "cap-height", fail)
                                         .value_or(NumberAttribute(face, "ascent", fail).value_or(0.7 * unitsPerEm))
                                   : 0.7 * unitsPerEm;
  const double capitalHeight = TopOfH(font, unitsPerEm).value_or(statedHeight);
  if (!(capitalHeight > 0)) fail(face ? face : font, "the font's capital height is not above 0");
  // With an H 660 units tall the scale is 21 / 660, about 0.0318, and the tolerance of 0.25
  // library units becomes about 7.86 font units.
  const double scale = kHersheyCapitalHeight / capitalHeight;
  const double tolerance = kSvgFlatteningTolerance / scale;  // in font units

  SvgFontRead read;
  for (const xmlNode* node = font->children; node != nullptr; node = node->next) {
    if (!Named(node, "glyph")) continue;
    SourceGlyph glyph;
    glyph.line = xmlGetLineNo(node);
    glyph.character = Attribute(node, "unicode").value_or("");
    glyph.name = Attribute(node, "glyph-name").value_or("");
    // A ligature such as "ffi" counts three code points. Such a glyph loses its character but is
    // still drawn and kept.
    if (CodePoints(glyph.character) != 1 || !FitsATableField(glyph.character)) glyph.character.clear();
    if (!FitsATableField(glyph.name)) glyph.name.clear();
    const std::string called = "glyph \"" + (glyph.name.empty() ? glyph.character : glyph.name) + "\": ";
    const double half = NumberAttribute(node, "horiz-adv-x", fail).value_or(fontAdvance) / 2;
    // An advance of 500 at a scale of 21 / 660 gives a half of 250, or 7.95 scaled, hence bounds
    // of -8 and 8.
    glyph.left = static_cast<int>(std::nearbyint(-half * scale));
    glyph.right = static_cast<int>(std::nearbyint(half * scale));
    std::vector<PathStroke> strokes;
    try {
      strokes = ReadSvgPath(Attribute(node, "d").value_or(""), tolerance);
    } catch (const PathError& error) {
      fail(node, called + error.what());
    }
    StrokeAppender appender(glyph.pairs);
    for (const PathStroke& stroke : strokes) {
      appender.BeginStroke();
      for (const PathPoint& point : stroke) {
        // Subtracting half the advance puts the origin in its middle. The baseline shift is added
        // after scaling because it is in library units: y = 0 becomes -9 and the top of a 660 unit
        // H becomes 21 - 9 = 12.
        const std::optional<Pair> pair = RoundToPair((point.x - half) * scale, point.y * scale + kHersheyBaseline);
        if (!pair) fail(node, called + "a point lies outside the library's 16 bits");
        appender.Add(*pair);
      }
    }
    if (static_cast<int>(glyph.pairs.size()) > kMaxSymbolPairs) {
      ++read.tooLong;
      continue;
    }
    read.glyphs.push_back(std::move(glyph));
  }
  return read;
}

}  // namespace morvetha::hershey

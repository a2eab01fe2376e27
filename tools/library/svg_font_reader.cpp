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

const xmlNode* FindElement(const xmlNode* node, const char* name) {
  for (; node != nullptr; node = node->next) {
    if (Named(node, name)) return node;
    if (const xmlNode* inside = FindElement(node->children, name)) return inside;
  }
  return nullptr;
}

std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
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

struct RawGlyph {
  const xmlNode* node;
  std::string character;
  std::string name;
  double advance;
  std::vector<PathStroke> strokes;
};

double HighestPoint(const std::vector<PathStroke>& strokes) {
  double top = -HUGE_VAL;
  for (const PathStroke& stroke : strokes) {
    for (const PathPoint& point : stroke) top = std::max(top, point.y);
  }
  return top;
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
  // The flattening tolerance in font units follows from a first guess of
  // the scale; the capitals' measured height refines it below.
  double capitalHeight = face ? NumberAttribute(face, "cap-height", fail)
                                    .value_or(NumberAttribute(face, "ascent", fail).value_or(0.7 * unitsPerEm))
                              : 0.7 * unitsPerEm;
  if (!(capitalHeight > 0)) fail(face ? face : font, "the font's capital height is not above 0");
  const double tolerance = kSvgFlatteningTolerance * capitalHeight / kHersheyCapitalHeight;

  std::vector<RawGlyph> raw;
  for (const xmlNode* node = font->children; node != nullptr; node = node->next) {
    if (!Named(node, "glyph")) continue;
    RawGlyph glyph{node,
                   Attribute(node, "unicode").value_or(""),
                   Attribute(node, "glyph-name").value_or(""),
                   NumberAttribute(node, "horiz-adv-x", fail).value_or(fontAdvance),
                   {}};
    if (CodePoints(glyph.character) != 1 || !FitsATableField(glyph.character)) glyph.character.clear();
    if (!FitsATableField(glyph.name)) glyph.name.clear();
    try {
      glyph.strokes = ReadSvgPath(Attribute(node, "d").value_or(""), tolerance);
    } catch (const PathError& error) {
      fail(node, "glyph \"" + (glyph.name.empty() ? glyph.character : glyph.name) + "\": " + error.what());
    }
    raw.push_back(std::move(glyph));
  }
  for (const RawGlyph& glyph : raw) {
    if (glyph.character == "H" && !glyph.strokes.empty() && HighestPoint(glyph.strokes) > 0) {
      capitalHeight = HighestPoint(glyph.strokes);
      break;
    }
  }

  const double scale = kHersheyCapitalHeight / capitalHeight;
  SvgFontRead read;
  for (const RawGlyph& glyph : raw) {
    SourceGlyph out;
    out.line = xmlGetLineNo(glyph.node);
    out.character = glyph.character;
    out.name = glyph.name;
    const double half = glyph.advance / 2;
    out.left = static_cast<int>(std::nearbyint(-half * scale));
    out.right = static_cast<int>(std::nearbyint(half * scale));
    StrokeAppender appender(out.pairs);
    for (const PathStroke& stroke : glyph.strokes) {
      appender.BeginStroke();
      for (const PathPoint& point : stroke) {
        const std::optional<Pair> pair = RoundToPair((point.x - half) * scale, point.y * scale + kHersheyBaseline);
        if (!pair) fail(glyph.node, "glyph \"" + glyph.name + "\": a point lies outside the library's 16 bits");
        appender.Add(*pair);
      }
    }
    if (static_cast<int>(out.pairs.size()) > kMaxSymbolPairs) {
      ++read.tooLong;
      continue;
    }
    read.glyphs.push_back(std::move(out));
  }
  return read;
}

}  // namespace morvetha::hershey

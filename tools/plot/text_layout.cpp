#include "tools/plot/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/fontcheck/characters.h"
#include "tools/plot/type_metrics.h"

namespace morvetha::tools {
namespace {

struct Cell {
  const FontGlyph* glyph = nullptr;  // nullptr: a blank, or a character the font lacks
  int advance = kBlankAdvance;       // symbol units
  bool blank = false;
};
using Line = std::vector<Cell>;

int WidthOf(Line::const_iterator from, Line::const_iterator to) {
  int width = 0;
  for (; from != to; ++from) width += from->advance;
  return width;
}

std::string Quoted(char32_t character) { return "'" + EncodeUtf8(character) + "'"; }

// The text's lines as cells, with a warning for each character the font lacks.
std::vector<Line> SourceLines(const std::vector<FontGlyph>& glyphs, std::string_view text,
                              std::vector<std::string>& warnings) {
  std::vector<Line> lines;
  int lineNumber = 0;
  // A line end closes its line; only a line end that text follows opens another.
  for (std::size_t begin = 0; begin < text.size() || lines.empty();) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(begin, end - begin);
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    ++lineNumber;
    Line& line = lines.emplace_back();
    int column = 0;
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t start = at;
      const char32_t character = NextCharacter(piece, at);
      ++column;
      Cell cell;
      cell.blank = character == U' ';
      if (!cell.blank) {
        const int code = CodesOfText(piece.substr(start, at - start)).front();
        cell.glyph = code == 0 ? nullptr : FindGlyph(glyphs, code);
        const std::string where = "line " + std::to_string(lineNumber) + ", column " + std::to_string(column) + ": ";
        if (code == 0) {
          warnings.push_back(where + Quoted(character) + " is not in the PC character set");
        } else if (cell.glyph == nullptr) {
          warnings.push_back(where + "the font has no " + Quoted(character) + " (code " + std::to_string(code) + ")");
        }
      }
      if (cell.glyph != nullptr) cell.advance = cell.glyph->advance;
      line.push_back(cell);
    }
    begin = end + 1;
  }
  return lines;
}

void TrimBlanks(Line& line) {
  while (!line.empty() && line.back().blank) line.pop_back();
}

bool HasWord(const Line& line) {
  return std::any_of(line.begin(), line.end(), [](const Cell& cell) { return !cell.blank; });
}

// Greedy wrapping at `limit` symbol units: the blanks at a break are dropped,
// the blanks that begin a source line kept.
void WrapInto(const Line& source, double limit, std::vector<Line>& lines) {
  Line current;
  int width = 0;
  const auto breakLine = [&] {
    TrimBlanks(current);
    lines.push_back(std::move(current));
    current.clear();
    width = 0;
  };
  for (auto at = source.begin(); at != source.end();) {
    const bool blank = at->blank;
    auto runEnd = std::find_if(at, source.end(), [&](const Cell& cell) { return cell.blank != blank; });
    if (blank && runEnd == source.end()) break;
    if (blank) {
      // Blanks stay only when the word after them fits on the same line.
      auto wordEnd = std::find_if(runEnd, source.end(), [](const Cell& cell) { return cell.blank; });
      if (current.empty() || width + WidthOf(at, wordEnd) <= limit) {
        current.insert(current.end(), at, runEnd);
        width += WidthOf(at, runEnd);
      } else {
        breakLine();
      }
      at = runEnd;
      continue;
    }
    const int wordWidth = WidthOf(at, runEnd);
    if (HasWord(current) && width + wordWidth > limit) breakLine();
    for (; at != runEnd; ++at) {
      // Only a word longer than a whole line breaks between its characters.
      if (wordWidth > limit && HasWord(current) && width + at->advance > limit) breakLine();
      current.push_back(*at);
      width += at->advance;
    }
  }
  TrimBlanks(current);
  lines.push_back(std::move(current));
}

std::string Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f mm", std::nearbyint(mm * 10) / 10);
  return text;
}

}  // namespace

TextLayout LayOutText(const std::vector<FontGlyph>& glyphs, std::string_view text, const LayoutOptions& options) {
  TextLayout layout;
  const std::vector<Line> source = SourceLines(glyphs, text, layout.warnings);
  if (std::all_of(source.begin(), source.end(), [](const Line& line) {
        return std::all_of(line.begin(), line.end(), [](const Cell& cell) { return cell.blank; });
      })) {
    throw LayoutError("the text is empty");
  }
  const std::optional<TypeMetrics> metrics = MeasureType(glyphs);
  if (!metrics) throw LayoutError("the font's symbols have no height to measure a size on");
  const double scale = options.size_mm / metrics->cap_height;  // mm per symbol unit

  const PaperSize& paper = options.paper;
  const double room = paper.width_mm - 2 * options.margin_mm;
  if (room <= 0 || paper.height_mm - 2 * options.margin_mm <= 0) {
    throw LayoutError("margins of " + Millimetres(options.margin_mm) + " leave no room on the paper");
  }
  const double block = options.width_mm.value_or(room);

  std::vector<Line> lines;
  for (const Line& line : source) {
    if (options.width_mm) {
      WrapInto(line, block / scale, lines);
    } else {
      lines.push_back(line);
      TrimBlanks(lines.back());
    }
  }

  const double firstBaseline = paper.height_mm - options.margin_mm - metrics->ascent * scale;
  const double lineStep = options.line_spacing * options.size_mm;
  const double lowest = firstBaseline - static_cast<double>(lines.size() - 1) * lineStep - metrics->descent * scale;
  const double tooTall = options.margin_mm - lowest;
  std::vector<double> lefts;
  double tooWide = 0;
  for (const Line& line : lines) {
    const double width = WidthOf(line.begin(), line.end()) * scale;
    const double left = options.margin_mm + (options.align == Align::Left     ? 0
                                             : options.align == Align::Center ? (block - width) / 2
                                                                              : block - width);
    tooWide = std::max({tooWide, left + width - (paper.width_mm - options.margin_mm), options.margin_mm - left});
    lefts.push_back(left);
  }
  constexpr double kTolerance_mm = 1e-9;
  if (tooWide > kTolerance_mm || tooTall > kTolerance_mm) {
    std::string what = "the text is ";
    if (tooWide > kTolerance_mm) what += Millimetres(tooWide) + " too wide";
    if (tooWide > kTolerance_mm && tooTall > kTolerance_mm) what += " and ";
    if (tooTall > kTolerance_mm) what += Millimetres(tooTall) + " too tall";
    throw LayoutError(what + " for the paper within margins of " + Millimetres(options.margin_mm));
  }

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double baseline = firstBaseline - static_cast<double>(i) * lineStep;
    double pen = lefts[i];
    for (const Cell& cell : lines[i]) {
      if (cell.glyph != nullptr) {
        for (const Stroke& stroke : cell.glyph->strokes) {
          Polyline& placed = layout.strokes.emplace_back();
          for (Pair p : stroke) {
            placed.push_back({UnitsOfMm(pen + (p.x - cell.glyph->left) * scale),
                              UnitsOfMm(baseline + (p.y - metrics->baseline) * scale)});
          }
        }
      }
      pen += cell.advance * scale;
    }
  }
  if (layout.strokes.empty()) throw LayoutError("the font draws none of the text's characters");
  return layout;
}

}  // namespace morvetha::tools

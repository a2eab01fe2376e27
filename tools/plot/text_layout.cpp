/*
 * Turns text into pen strokes placed on a sheet, working in the font's symbol units until the last
 * step. LayOutText has SourceLines look up a glyph for each character, takes the scale from
 * MeasureType, and wraps or trims the lines. It then finds where each line begins and has CheckFit
 * refuse what passes a margin before PlaceGlyphs produces any stroke. Positions are in millimetres
 * with y growing upwards from the sheet's lower edge. Characters without a glyph become warnings,
 * while text that cannot be set ends in a LayoutError.
 */
#include "tools/plot/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text_lines.h"
#include "tools/fontcheck/characters.h"
#include "tools/plot/type_metrics.h"

namespace morvetha::tools {
namespace {

struct Cell {
  // Points into the caller's glyph vector, which must stay unchanged while cells are in use.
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
  // A line end closes its line; only a line end that text follows opens
  // another. An empty text is one empty line.
  std::vector<TextLine> sourceLines = SplitLines(text);
  if (sourceLines.empty()) sourceLines.push_back({{}, 1});
  for (const auto& [piece, lineNumber] : sourceLines) {
    Line& line = lines.emplace_back();
    int column = 0;
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t start = at;
      const char32_t character = NextCharacter(piece, at);
      // Counts characters, not bytes, so a two-byte UTF-8 letter moves the column by one.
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
      // Without a glyph the cell keeps the blank's advance, so what follows still stands clear of
      // the gap.
      if (cell.glyph != nullptr) cell.advance = cell.glyph->advance;
      line.push_back(cell);
    }
  }
  return lines;
}

void TrimBlanks(Line& line) {
  while (!line.empty() && line.back().blank) line.pop_back();
}

// A character the font lacks counts as part of a word here, since just U' ' sets `blank`.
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
    // A moved-from vector has no promised content, so it is cleared before the next line is built
    // in it.
    current.clear();
    width = 0;
  };
  for (auto at = source.begin(); at != source.end();) {
    const bool blank = at->blank;
    auto runEnd = std::find_if(at, source.end(), [&](const Cell& cell) { return cell.blank != blank; });
    // Blanks that end the source line are dropped. A line of nothing but blanks still yields one
    // empty line after the loop, which keeps its place in the spacing.
    if (blank && runEnd == source.end()) break;
    if (blank) {
      // Blanks stay only when the word after them fits on the same line.
      auto wordEnd = std::find_if(runEnd, source.end(), [](const Cell& cell) { return cell.blank; });
      // With a limit of 50, a width of 30, a blank of 5 and a word of 20, the sum is 55: the line
      // breaks, the blank is dropped and the word opens the next line. The empty case is the
      // source line's own indent.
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
    // An indent alone is no reason to break, as that would leave an empty line above the word.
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

// Where each line begins on the paper, in mm from its left edge.
std::vector<double> LineLefts(const std::vector<Line>& lines, const LayoutOptions& options, double scale,
                              double block_mm) {
  std::vector<double> lefts;
  for (const Line& line : lines) {
    const double width = WidthOf(line.begin(), line.end()) * scale;
    // With a block of 100 mm and a line of 80, centring adds 10 to the margin and right alignment
    // 20. A line wider than the block has negative slack and then begins left of the margin, which
    // LayOutText measures too.
    const double slack = block_mm - width;
    lefts.push_back(options.margin_mm + (options.align == Align::Left     ? 0
                                         : options.align == Align::Center ? slack / 2
                                                                          : slack));
  }
  return lefts;
}

// Throws when the text reaches past a margin, saying by how much.
void CheckFit(double too_wide_mm, double too_tall_mm, double margin_mm) {
  // Absorbs floating-point error, so that a line exactly as wide as the room is not refused.
  constexpr double kTolerance_mm = 1e-9;
  const bool wide = too_wide_mm > kTolerance_mm, tall = too_tall_mm > kTolerance_mm;
  if (!wide && !tall) return;
  std::string what = "the text is ";
  if (wide) what += Millimetres(too_wide_mm) + " too wide";
  if (wide && tall) what += " and ";
  if (tall) what += Millimetres(too_tall_mm) + " too tall";
  throw LayoutError(what + " for the paper within margins of " + Millimetres(margin_mm));
}

// Every glyph's strokes at its place: the line's baseline and the pen's
// position along it.
void PlaceGlyphs(const Line& line, double left_mm, double baseline_mm, double scale, int baseline,
                 std::vector<Polyline>& strokes) {
  double pen = left_mm;
  for (const Cell& cell : line) {
    if (cell.glyph != nullptr) {
      for (const Stroke& stroke : cell.glyph->strokes) {
        Polyline& placed = strokes.emplace_back();
        for (Pair p : stroke) {
          // The glyph's `left` lands on the pen and the font's baseline on the line's. At a scale
          // of 0.25 with the pen at 10 mm and `left` at -8, a point at x = -4 falls at 11 mm.
          placed.push_back(
              {UnitsOfMm(pen + (p.x - cell.glyph->left) * scale), UnitsOfMm(baseline_mm + (p.y - baseline) * scale)});
        }
      }
    }
    // Blanks and missing characters move the pen as well, in step with WidthOf, on which the
    // alignment and the fit check rest.
    pen += cell.advance * scale;
  }
}

}  // namespace

TextLayout LayOutText(const std::vector<FontGlyph>& glyphs, std::string_view text, const LayoutOptions& options) {
  TextLayout layout;
  const std::vector<Line> source = SourceLines(glyphs, text, layout.warnings);
  // Text made up solely of characters the font lacks passes this test and is refused at the end,
  // when no stroke has come of it.
  if (std::all_of(source.begin(), source.end(), [](const Line& line) {
        return std::all_of(line.begin(), line.end(), [](const Cell& cell) { return cell.blank; });
      })) {
    throw LayoutError("the text is empty");
  }
  const std::optional<TypeMetrics> metrics = MeasureType(glyphs);
  if (!metrics) throw LayoutError("the font's symbols have no height to measure a size on");
  // A size of 5 mm over capitals 20 units high gives 0.25 mm per unit. MeasureType returns no
  // cap_height of 0, so the division holds.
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
      // The limit is in symbol units like the advances: 100 mm at 0.25 mm per unit is 400.
      WrapInto(line, block / scale, lines);
    } else {
      lines.push_back(line);
      TrimBlanks(lines.back());
    }
  }

  // On a sheet 297 mm high with a margin of 10 and an ascent of 6 mm, the first baseline is at
  // 281.
  const double firstBaseline = paper.height_mm - options.margin_mm - metrics->ascent * scale;
  const double lineStep = options.line_spacing * options.size_mm;
  // Each source line adds at least one line, so the unsigned subtraction cannot wrap. The descent
  // is the whole font's, whether or not the text uses its deepest symbol.
  const double lowest = firstBaseline - static_cast<double>(lines.size() - 1) * lineStep - metrics->descent * scale;
  const std::vector<double> lefts = LineLefts(lines, options, scale, block);
  double tooWide = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double right = lefts[i] + WidthOf(lines[i].begin(), lines[i].end()) * scale;
    // The worst overshoot on either side counts, not the sum of both.
    tooWide = std::max({tooWide, right - (paper.width_mm - options.margin_mm), options.margin_mm - lefts[i]});
  }
  CheckFit(tooWide, options.margin_mm - lowest, options.margin_mm);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlaceGlyphs(lines[i], lefts[i], firstBaseline - static_cast<double>(i) * lineStep, scale, metrics->baseline,
                layout.strokes);
  }
  if (layout.strokes.empty()) throw LayoutError("the font draws none of the text's characters");
  return layout;
}

}  // namespace morvetha::tools

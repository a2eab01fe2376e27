/*
 * Turns JHF text into glyphs in one pass over its lines. ReadJhfGlyphs checks the fixed-width
 * header, gathers coordinate letters until the vertex count is met, then turns letter pairs into
 * bounds and points. Each problem goes through a LineError, which throws, so the code after a
 * check can rely on it. A glyph must end where a line ends, since the next header is looked for on
 * a fresh line.
 */
#include "jhf_reader.h"

#include <cstdio>

#include "platform/text_lines.h"

namespace morvetha::hershey {

namespace {

constexpr std::size_t kNumberColumns = 5;
constexpr std::size_t kCountColumns = 3;
constexpr std::size_t kHeaderColumns = kNumberColumns + kCountColumns;
constexpr char kOrigin = 'R';
constexpr char kFirstLetter = ' ';
constexpr char kLastLetter = '~';
constexpr int kMaxGlyphNumber = 32767;

// Holds the place of one line, so that a check only has to say what is wrong. Calling it never
// returns.
class LineError {
 public:
  LineError(std::string_view fileName, int line) : prefix_(std::string(fileName) + ":" + std::to_string(line) + ": ") {}
  [[noreturn]] void operator()(const std::string& what) const { throw JhfError(prefix_ + what); }

 private:
  std::string prefix_;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A right-aligned decimal field: blanks, then at least one digit.
bool ParseColumns(std::string_view field, int& value) {
  // Blanks count only before the digits: "   12" gives 12, "12   " fails. Callers pass at most
  // five columns, so the value cannot overflow.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return false;
  value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    value = value * 10 + (field[i] - '0');
  }
  return true;
}

std::string Describe(char c) {
  if (c >= kFirstLetter && c <= kLastLetter) return Quoted(std::string(1, c));
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
  return code;
}

// A blank is a letter like the others, so blanks at the end of a line count toward the vertices.
void AppendLetters(std::string_view text, const LineError& fail, std::string& letters) {
  for (char c : text) {
    if (c < kFirstLetter || c > kLastLetter) fail("character " + Describe(c) + " is not a coordinate letter");
  }
  letters += text;
}

}  // namespace

std::vector<JhfGlyph> ReadJhfGlyphs(std::string_view text, std::string_view fileName) {
  const std::vector<TextLine> lines = SplitLines(text);
  std::vector<JhfGlyph> glyphs;
  std::string letters;
  for (std::size_t next = 0; next < lines.size();) {
    const TextLine& header = lines[next++];
    if (header.text.empty()) continue;
    const LineError fail(fileName, header.number);
    if (header.text.size() < kHeaderColumns) {
      fail("line too short for a glyph number (columns 1-5) and a vertex count (columns 6-8)");
    }
    JhfGlyph glyph;
    glyph.line = header.number;
    int count = 0;
    const std::string_view numberText = header.text.substr(0, kNumberColumns);
    const std::string_view countText = header.text.substr(kNumberColumns, kCountColumns);
    if (!ParseColumns(numberText, glyph.number)) fail("glyph number " + Quoted(numberText) + " is not a number");
    if (glyph.number > kMaxGlyphNumber) {
      fail("glyph number " + std::to_string(glyph.number) + " is above " + std::to_string(kMaxGlyphNumber));
    }
    if (!ParseColumns(countText, count)) fail("vertex count " + Quoted(countText) + " is not a number");
    if (count < 1) fail("vertex count 0 leaves no room for the bounds");
    // The count includes the pair of bounds, so 501 vertices, which leave 500 pairs, still pass.
    if (count - 1 > kMaxSymbolPairs) {
      fail("vertex count " + std::to_string(count) + " gives more than " + std::to_string(kMaxSymbolPairs) +
           " pairs");
    }

    // The letters of the glyph, from its header line and as many lines
    // after it as the count needs.
    const std::size_t needed = 2 * static_cast<std::size_t>(count);
    letters.clear();
    int lastLine = header.number;
    AppendLetters(header.text.substr(kHeaderColumns), fail, letters);
    while (letters.size() < needed && next < lines.size()) {
      lastLine = lines[next].number;
      AppendLetters(lines[next].text, LineError(fileName, lastLine), letters);
      ++next;
    }
    if (letters.size() < needed) {
      fail("the file ends after " + std::to_string(letters.size() / 2) + " of the glyph's " +
           std::to_string(count) + " vertices");
    }
    // The surplus can only come from the last line taken, so the error names that line as well as
    // the header's.
    if (letters.size() > needed) {
      LineError(fileName, lastLine)(std::to_string(letters.size() - needed) + " characters more than the " +
                                    std::to_string(count) + " vertices of the glyph on line " +
                                    std::to_string(header.number));
    }

    // The header "    1  9MWRMNV RRMVV RPSTS" needs 18 letters: M and W give the bounds -5 and 5,
    // and the eight pairs after them begin with RM, the point (0, 5).
    glyph.left = letters[0] - kOrigin;
    glyph.right = letters[1] - kOrigin;
    if (glyph.left > glyph.right) {
      fail("left bound " + Describe(letters[0]) + " lies right of right bound " + Describe(letters[1]));
    }
    for (std::size_t i = 2; i < needed; i += 2) {
      // Letters reach from -50 to 44, so no point can equal the pen-up marker, whose x is -64.
      // Read as a point, this pair would be (-50, 0).
      if (letters[i] == ' ' && letters[i + 1] == kOrigin) {
        glyph.pairs.emplace_back(kPenUpX, kPenUpY);
      } else {
        // Letters count y downwards, so it is turned over: V, four past R, gives -4.
        glyph.pairs.emplace_back(static_cast<std::int16_t>(letters[i] - kOrigin),
                                 static_cast<std::int16_t>(kOrigin - letters[i + 1]));
      }
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

}  // namespace morvetha::hershey

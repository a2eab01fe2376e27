/*
 * Turns the text of a font map into a table of symbol numbers by code, and writes such text back.
 * ParseFontMap hands each line to ParseLine, which reads a code and then a symbol through one
 * LineCursor whose position carries over from reader to reader. A reader that meets bad text
 * throws LineFault; ParseFontMap records it with the line number and goes on, so one pass reports
 * the first fault of each bad line.
 */
#include "fontfile/font_map.h"

#include <cstdio>
#include <optional>

#include "platform/cp437.h"
#include "platform/text_lines.h"

namespace morvetha {
namespace {

// The largest value of a signed 16-bit word, so the cast in ReadSymbol cannot change a number that
// passed the range check.
constexpr int kLastSymbol = 32767;
// Digits beyond this value cannot be in range, whatever follows.
constexpr long kNumberCap = 1'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bad line's reason, thrown out of the line's parse.
struct LineFault {
  std::string what;
};

// One line's text with a read position.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  // True at the end of the line or at a comment.
  bool AtEnd() const { return pos_ >= text_.size() || text_[pos_] == '#'; }
  // Gives '\0' at the end, which is no digit, quote or UTF-8 continuation byte, so callers need no
  // bounds check of their own.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  // Has no bounds check: call it only when Peek or AtEnd has shown that a character is left.
  char Next() { return text_[pos_++]; }
  bool AtBlank() const { return pos_ < text_.size() && IsBlank(text_[pos_]); }
  // The rest of the line up to a comment, trailing blanks dropped.
  std::string_view RestBeforeComment() const {
    std::string_view rest = text_.substr(pos_);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    return rest;
  }

  // A decimal number, optionally negative; its text is kept for messages.
  // Nothing when no digit is at the position.
  std::optional<long> Number(std::string& spelled) {
    const std::size_t start = pos_;
    bool negative = false;
    if (Peek() == '-') {
      negative = true;
      ++pos_;
    }
    if (!IsDigit(Peek())) {
      // Steps back over a lone minus sign, so a message built from the rest of the line still
      // shows it.
      pos_ = start;
      return std::nullopt;
    }
    long value = 0;
    while (IsDigit(Peek())) {
      // Capping at every digit keeps the sum at 10,000,009 or less, so a long digit string cannot
      // overflow, and the capped value still fails both callers' range checks.
      value = std::min(value * 10 + (Next() - '0'), kNumberCap);
    }
    spelled = std::string(text_.substr(start, pos_ - start));
    return negative ? -value : value;
  }

  // One UTF-8 character as its Unicode value; nothing when the bytes are
  // not UTF-8.
  std::optional<char32_t> Utf8Character() {
    const auto lead = static_cast<unsigned char>(Next());
    int more = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) return lead;
    // The lead byte gives the number of continuation bytes, and least is the smallest value that
    // needs that length. For E2 82 AC, more is 2 and value goes from 2 to 82 hex to 20AC hex.
    if ((lead & 0xE0) == 0xC0) {
      more = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3, value = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    for (int i = 0; i < more; ++i) {
      const auto byte = static_cast<unsigned char>(Peek());
      // A sequence cut short by the end of the line stops here too, because Peek then gives '\0'.
      if ((byte & 0xC0) != 0x80) return std::nullopt;
      ++pos_;
      value = (value << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms such as C0 80, which decodes to 0 although least is 80 hex, and also
    // surrogates and values past the Unicode range.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string OutsideCodes(const std::string& what) {
  return what + " is outside " + std::to_string(kFirstMapCode) + " to " + std::to_string(kLastMapCode);
}

std::string UnicodeName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// Takes the character whatever it is, so a quoted # is a code and starts no comment, and ''' names
// the quote itself.
int QuotedCode(LineCursor& line) {
  const char quote = line.Next();
  if (line.Peek() == '\0') throw LineFault{"a quote with no character after it"};
  const std::optional<char32_t> character = line.Utf8Character();
  if (!character) throw LineFault{"the quoted character is not UTF-8 text"};
  if (line.Peek() != quote) {
    throw LineFault{std::string("expected one character between the quotes and a closing ") + quote};
  }
  line.Next();
  const int code = Cp437FromUnicode(*character);
  if (code == 0) throw LineFault{"the character " + UnicodeName(*character) + " is not in the PC character set"};
  if (code < kFirstMapCode || code > kLastMapCode) {
    throw LineFault{OutsideCodes("the character " + UnicodeName(*character) + " has code " + std::to_string(code) +
                                 ", which")};
  }
  return code;
}

int ReadCode(LineCursor& line) {
  if (line.Peek() == '\'' || line.Peek() == '"') return QuotedCode(line);
  std::string spelled;
  const std::optional<long> code = line.Number(spelled);
  // The number must end at a blank, a comment or the line's end, so 65x is refused here and not
  // read as code 65.
  if (!code || !(line.AtBlank() || line.AtEnd())) {
    throw LineFault{"expected a code: a number from 33 to 247 or a quoted character"};
  }
  if (*code < kFirstMapCode || *code > kLastMapCode) throw LineFault{OutsideCodes("code " + spelled)};
  return static_cast<int>(*code);
}

std::int16_t ReadSymbol(LineCursor& line, int code) {
  // Only a quoted code can fail this, as in 'A'12; after a number ReadCode has already made the
  // same check.
  if (!line.AtBlank() && !line.AtEnd()) throw LineFault{"expected blanks between the code and the symbol number"};
  line.SkipBlanks();
  if (line.AtEnd()) throw LineFault{"code " + std::to_string(code) + " has no symbol number"};
  std::string spelled;
  const std::optional<long> symbol = line.Number(spelled);
  if (!symbol) {
    throw LineFault{"expected a symbol number after the code, found \"" + std::string(line.RestBeforeComment()) +
                    "\""};
  }
  if (*symbol < 0 || *symbol > kLastSymbol) {
    throw LineFault{"symbol " + spelled + " is outside 0 to " + std::to_string(kLastSymbol)};
  }
  line.SkipBlanks();
  // A comment may follow the number directly, so 12# passes, while 12x or a second number does
  // not.
  if (!line.AtEnd()) {
    throw LineFault{"unexpected text after the symbol number: \"" + std::string(line.RestBeforeComment()) + "\""};
  }
  return static_cast<std::int16_t>(*symbol);
}

void ParseLine(std::string_view text, int lineNumber, FontMap& map) {
  LineCursor line(text);
  line.SkipBlanks();
  if (line.AtEnd()) return;
  const int code = ReadCode(line);
  const std::int16_t symbol = ReadSymbol(line, code);
  const auto slot = static_cast<std::size_t>(code);
  // A line number of 0 marks a code not yet assigned. The table cannot tell, because symbol 0 is a
  // valid entry. The first assignment stays and the later line is reported.
  if (map.lineOfCode[slot] != 0) {
    throw LineFault{"code " + std::to_string(code) + " is already assigned on line " +
                    std::to_string(map.lineOfCode[slot])};
  }
  // Nothing is stored until the whole line has passed, so a faulty line leaves the map as it was.
  map.AssignmentTable[slot] = symbol;
  map.lineOfCode[slot] = lineNumber;
}

}  // namespace

FontMap ParseFontMap(std::string_view text) {
  FontMap map;
  // Editors that save UTF-8 with a byte-order mark put it before line 1.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (const TextLine& line : SplitLines(text)) {
    try {
      ParseLine(line.text, line.number, map);
    } catch (const LineFault& fault) {
      map.problems.push_back({line.number, fault.what});
    }
  }
  return map;
}

std::string FormatFontMap(std::span<const std::string> heading, std::span<const MapLine> lines) {
  std::string text;
  for (const std::string& line : heading) text += "# " + line + "\n";
  for (const MapLine& line : lines) {
    // A code without a symbol becomes a comment line, which ParseLine skips when the text is read
    // back.
    if (line.symbol == 0) {
      text += "# code " + std::to_string(line.code) + ": " + line.note + "\n";
      continue;
    }
    char assignment[16];
    std::snprintf(assignment, sizeof assignment, "%3d %5d", line.code, line.symbol);
    text += assignment;
    if (!line.note.empty()) text += "  # " + line.note;
    text += "\n";
  }
  return text;
}

}  // namespace morvetha

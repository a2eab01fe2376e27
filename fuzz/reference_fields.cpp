/*
 * Walks the text once with a single position, gathering the characters of one field at a time and
 * turning them into a rounded 16-bit number. ReadReferenceFields decides where a field stops and
 * which separator belongs to it; ValueOf sees only the gathered characters. The end position is
 * filled in after the conversion, so an overflowing field has one too.
 */
#include "fuzz/reference_fields.h"

#include <string>

namespace morvetha::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a field's text: the signed decimal number at its front,
// after blanks, TABs and line feeds; 0 without one; rounded half to even.
ReferenceField ValueOf(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string whole;
  while (i < text.size() && IsDigit(text[i])) whole += text[i++];
  std::string fraction;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) fraction += text[i++];
  }
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  // With leading zeros gone, the length counts significant digits: "0000012" is 12, while six
  // digits or more are out of range and never reach stol.
  whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
  ReferenceField field;
  if (whole.size() > 5) {
    field.outcome = ReferenceField::Outcome::Overflow;
    return field;
  }
  long magnitude = whole.empty() ? 0 : std::stol(whole);
  if (!fraction.empty()) {
    // A lone 5 is a tie and goes to the even number: 2.5 gives 2, 3.5 gives 4, but 2.5001 gives 3.
    const bool moreThanHalf = fraction[0] > '5' ||
                              (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string::npos);
    const bool half = fraction[0] == '5' && !moreThanHalf;
    if (moreThanHalf || (half && magnitude % 2 == 1)) ++magnitude;
  }
  const long value = negative ? -magnitude : magnitude;
  if (value < -32768 || value > 32767) {
    field.outcome = ReferenceField::Outcome::Overflow;
    return field;
  }
  field.value = static_cast<std::int16_t>(value);
  return field;
}

}  // namespace

std::vector<ReferenceField> ReadReferenceFields(std::string_view text, std::size_t limit) {
  text = text.substr(0, text.find('\x1a'));
  std::vector<ReferenceField> fields;
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') ++at;
  };
  auto lineEnd = [&] {
    ++at;  // the CR
    if (at < text.size() && text[at] == '\n') ++at;
  };
  while (at < text.size() && fields.size() < limit) {
    skipBlanks();
    // Reached when only blanks follow a separator, as in "1, "; a text that ends right at the
    // separator leaves the loop without a failure.
    if (at == text.size()) {
      fields.push_back({ReferenceField::Outcome::PastEnd, 0, at});
      return fields;
    }
    std::string fieldText;
    bool afterLoneLineFeed = false;
    while (at < text.size()) {
      const char c = text[at];
      // After a line feed a carriage return is skipped instead of ending the field, even with NULs
      // between them.
      if (c == ',' || c == ' ' || (c == '\r' && !afterLoneLineFeed)) break;
      ++at;
      if (c == '\r') {
        afterLoneLineFeed = false;  // skipped
      } else if (c != '\0') {
        fieldText += c;
        afterLoneLineFeed = c == '\n';
      }
    }
    if (at < text.size()) {
      if (text[at] == ',') {
        ++at;
      } else if (text[at] == '\r') {
        lineEnd();
      } else {
        // In "2 , 0" the comma still belongs to the 2; left in place, it would read as an extra
        // field of value 0.
        skipBlanks();
        if (at < text.size() && text[at] == ',') {
          ++at;
        } else if (at < text.size() && text[at] == '\r') {
          lineEnd();
        }
      }
    }
    ReferenceField field = ValueOf(fieldText);
    field.end = at;
    fields.push_back(field);
    if (field.outcome == ReferenceField::Outcome::Overflow) return fields;
  }
  return fields;
}

}  // namespace morvetha::fuzz

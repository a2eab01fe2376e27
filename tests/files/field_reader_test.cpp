/*
 * Checks how FieldReader splits a byte stream into 16-bit integer fields, using strings in place
 * of files. The reader pulls bytes through the Source interface, and StringSource keeps the read
 * position, so a test can see both the values returned and exactly how far the reader went. Each
 * table case reads its fields in order from one reader, then checks either the error of the next
 * read or the bytes left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {
namespace {

class StringSource : public FieldReader::Source {
 public:
  explicit StringSource(std::string data) : data_(std::move(data)) {}
  // Returns -1 at the end of the data. The cast keeps bytes from 0x80 up positive; as a signed
  // char, 0xFF would look like that end mark.
  int Peek() override { return position_ < data_.size() ? static_cast<unsigned char>(data_[position_]) : -1; }
  int Next() override {
    const int c = Peek();
    // The position stays put at the end, so further calls keep returning -1.
    if (c >= 0) ++position_;
    return c;
  }
  std::string Rest() const { return data_.substr(position_); }

 private:
  std::string data_;
  std::size_t position_ = 0;
};

struct FieldCase {
  const char* what;
  std::string data;
  std::vector<int> fields;  // read one after the other
  const char* error;        // thrown by the next read, or nullptr
  // Compared just for cases whose error is nullptr.
  std::string rest;         // what is left unread after the fields
};

// The size is passed because a string built from a bare literal would stop at its first NUL.
std::string Bytes(const char* text, std::size_t size) { return std::string(text, size); }

// A field takes its trailing blanks and then one comma or one CR LF with it, so "5  ,6" leaves
// "6". A lone line feed does not separate: in "3\n4" the number ends at the line feed and the 4 is
// lost with the field. Halves round to the even neighbour before the range check, so 2.5 gives 2
// and -32768.5 gives -32768, while 32767.5 becomes 32768 and overflows.
const std::vector<FieldCase> kFieldCases = {
    {"blanks separate", "12 3 45", {12, 3, 45}, nullptr, ""},
    {"commas separate", "12,3,45", {12, 3, 45}, nullptr, ""},
    {"commas with blanks around", "12 , 3 ,45", {12, 3, 45}, nullptr, ""},
    {"CR LF ends a field", "12\r\n3\r\n45\r\n", {12, 3, 45}, nullptr, ""},
    {"CR alone ends a field", "12\r3", {12, 3}, nullptr, ""},
    {"blanks before a field skipped", "   7", {7}, nullptr, ""},
    {"blanks then CR LF end one field", "5  \r\n6", {5}, nullptr, "6"},
    {"blanks then comma end one field", "5  ,6", {5}, nullptr, "6"},
    {"blanks leave the next field's start", "5  6", {5}, nullptr, "6"},
    {"blanks after the comma are the next field's", "5 , 6", {5}, nullptr, " 6"},
    {"CR takes one line feed only", "5\r\n\n6", {5}, nullptr, "\n6"},
    {"line feed alone stays in the field", "1\n2 3", {1, 3}, nullptr, ""},
    {"line feed alone runs records together", "1 2 3\n4 5 6\n", {1, 2, 3, 5, 6}, nullptr, ""},
    {"CR after a lone line feed skipped", "1\n\r2 3", {1, 3}, nullptr, ""},
    {"leading line feeds passed over", "5\r\n\n6 7", {5, 6, 7}, nullptr, ""},
    {"NUL dropped", Bytes("1\0002\000 3", 6), {12, 3}, nullptr, ""},
    {"NUL between lone line feed and CR", Bytes("1\n\000\r2 3", 7), {1, 3}, nullptr, ""},
    {"empty fields between commas", ",,5", {0, 0, 5}, nullptr, ""},
    {"empty line is an empty field", "\r\n5", {0, 5}, nullptr, ""},
    {"comma then CR adds an empty field", "5,\r\n6", {5, 0, 6}, nullptr, ""},
    {"text after the number ignored", "12abc 7x9 3.2.1 1E3", {12, 7, 3, 1}, nullptr, ""},
    {"double quote is ordinary", "\"5\" 6", {0, 6}, nullptr, ""},
    {"TAB does not separate", "1\t2 3", {1, 3}, nullptr, ""},
    {"leading TAB passed over", "\t7", {7}, nullptr, ""},
    {"fractions half to even", "2.5 3.5 -2.5 0.5 1.5 -3.5 .5", {2, 4, -2, 0, 2, -4, 0}, nullptr, ""},
    {"fractions to nearest", "2.4 2.6 2.50001 2.5000 -0.6 7. -.7", {2, 3, 3, 2, -1, 7, -1}, nullptr, ""},
    {"signs", "+7 -7 - + -x +-3", {7, -7, 0, 0, 0, 0}, nullptr, ""},
    {"16-bit limits", "32767 -32768 32767.4 -32768.5 32766.5", {32767, -32768, 32767, -32768, 32766}, nullptr, ""},
    {"32768 overflows", "1 32768", {1}, "Overflow", ""},
    {"-32769 overflows", "-32769", {}, "Overflow", ""},
    {"rounding up past the limit overflows", "32767.5", {}, "Overflow", ""},
    {"huge digit string overflows", "123456789012345678901234567890", {}, "Overflow", ""},
    {"huge negative digit string overflows", "-99999999999999999999999", {}, "Overflow", ""},
    {"long run of leading zeros", "0000000000000000000000000000012 -000000000000000000000", {12, 0}, nullptr, ""},
    {"long fraction", "1.4999999999999999999999999 1.5000000000000000000000001", {1, 2}, nullptr, ""},
    {"end of data while a field is sought", "", {}, "Input past end of file", ""},
    {"only blanks left", "1 2   ", {1, 2}, "Input past end of file", ""},
    {"Ctrl-Z ends the data", "1 2\x1A 3", {1, 2}, "Input past end of file", "\x1A 3"},
    {"Ctrl-Z ends a field", "41\x1A" "5", {41}, nullptr, "\x1A" "5"},
};

TEST(FieldReader, ReadsEachCaseOfTheFieldSyntax) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(c.what);
    StringSource source(c.data);
    FieldReader reader(source);
    for (int expected : c.fields) EXPECT_EQ(reader.ReadField(), expected);
    if (c.error != nullptr) {
      try {
        reader.ReadField();
        // Reached just when the read returns normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
      } catch (const PlatformError& error) {
        EXPECT_STREQ(error.what(), c.error);
      }
    } else {
      EXPECT_EQ(source.Rest(), c.rest);
      // Ctrl-Z counts as the end of the data even with bytes behind it, and it is left unread.
      EXPECT_EQ(reader.AtEnd(), c.rest.empty() || c.rest[0] == '\x1A');
    }
  }
}

TEST(FieldReader, AtEndOnlyWithNoByteOrCtrlZ) {
  // Blanks, line ends and NUL are still data to AtEnd, so it can be false although the next read
  // finds no field, as with a single blank. The literal is split after \x1A because a hex escape
  // would take in the digit that follows.
  const struct {
    std::string data;
    bool atEnd;
  } cases[] = {{"", true}, {"\x1A", true}, {"\x1A" "1 2 3", true}, {" ", false},
               {"\r\n", false}, {Bytes("\0", 1), false}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.data));
    // The reader works on this object rather than on a copy, so the source must outlive it.
    StringSource source(c.data);
    FieldReader reader(source);
    EXPECT_EQ(reader.AtEnd(), c.atEnd);
    EXPECT_EQ(source.Rest(), c.data);  // the test consumes nothing
  }
}

}  // namespace
}  // namespace morvetha

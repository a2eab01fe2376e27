// Writing a map in the font script's format, and reading one that begins
// with a byte-order mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fontfile/font_map.h"

namespace morvetha {
namespace {

TEST(FontMapText, ReadsBackToTheAssignmentsOfItsLines) {
  const std::vector<std::string> heading = {"a heading", "# of two lines"};
  const std::vector<MapLine> lines = {
      {33, 1, ""}, {35, 32767, "also 40"}, {39, 0, "no symbol has its 3 pairs"}, {247, 12, "a note # with a hash"}};
  const std::string text = FormatFontMap(heading, lines);
  EXPECT_EQ(text,
            "# a heading\n"
            "# # of two lines\n"
            " 33     1\n"
            " 35 32767  # also 40\n"
            "# code 39: no symbol has its 3 pairs\n"
            "247    12  # a note # with a hash\n");
  const FontMap map = ParseFontMap(text);
  ASSERT_TRUE(map.problems.empty()) << map.problems.front().what;
  std::array<std::int16_t, 256> expected{};
  expected[33] = 1;
  expected[35] = 32767;
  expected[247] = 12;
  EXPECT_EQ(map.AssignmentTable, expected);
}

TEST(FontMapText, AByteOrderMarkReadsAsNone) {
  for (const char* text : {"\xEF\xBB\xBF"
                           "33 7\n",
                           "\xEF\xBB\xBF"
                           "# a comment first\n33 7\n"}) {
    const FontMap map = ParseFontMap(text);
    ASSERT_TRUE(map.problems.empty()) << map.problems.front().what;
    EXPECT_EQ(map.AssignmentTable[33], 7);
  }
  // Only at the start: further in, the mark is text.
  EXPECT_EQ(ParseFontMap("33 7\n\xEF\xBB\xBF"
                         "34 8\n")
                .problems.size(),
            1u);
}

}  // namespace
}  // namespace morvetha

// Reading a saved font file back into its codes and their pairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fontfile/saved_font.h"
#include "support/font_file_bytes.h"

namespace morvetha {
namespace {

// The length goes along with the pointer, so zero bytes inside the string count as data. Some
// calls pass a temporary string that is gone before the result is read, so the reading must not
// refer back to these bytes.
SavedFontReading Read(const std::string& bytes) {
  return SavedFontReading::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// `index` counts from 0 for code 33. The words are copied into a vector because std::span has no
// operator== for the tests to compare with.
std::vector<std::int16_t> PairsOf(const SavedFont& font, int index) {
  const std::span<const std::int16_t> words = font.PairWords(index);
  return {words.begin(), words.end()};
}

// The fifteen words are the code count 3, the point counts 3, 0 and 2, ten pair words and the 99
// that belongs to no code. The empty code in the middle must not shift the pairs of code 35.
TEST(SavedFont, ReadsEachCodesPairsAndTheWordAfterThem) {
  // Code 33: three pairs, 34: none, 35: two; then the word an earlier save left.
  const SavedFontReading reading = Read(testing::FontFileBytes({3, 3, 0, 2, 1, 2, 3, 4, 5, 6, -64, 0, 7, 8, 99}));
  ASSERT_EQ(reading.problem, "");
  const SavedFont& font = reading.font;
  EXPECT_EQ(font.segment, 0x2000);
  EXPECT_EQ(font.codeCount, 3);
  EXPECT_EQ(PairsOf(font, 0), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(PairsOf(font, 1), std::vector<std::int16_t>{});
  EXPECT_EQ(PairsOf(font, 2), (std::vector<std::int16_t>{-64, 0, 7, 8}));
  EXPECT_EQ(font.words.back(), 99);
}

TEST(SavedFont, ReadsTheFontOfNoCodes) {
  const SavedFontReading reading = Read(testing::FontFileBytes({0, 0}));
  EXPECT_EQ(reading.problem, "");
  EXPECT_EQ(reading.font.codeCount, 0);
}

TEST(SavedFont, RefusesBytesThatAreNoWholeFont) {
  const std::string good = testing::FontFileBytes({1, 1, 5, 6, 0});
  std::string otherMarker = good;
  otherMarker[0] = '#';
  std::string wrongLength = good;
  // Byte 5 is the low byte of the length field: the five words of `good` make it 10, so 8
  // disagrees with the data.
  wrongLength[5] = 8;
  std::vector<std::int16_t> tooManyCodes(220, 0);
  // Codes 33 to 247 are 215, so 216 is one too many.
  tooManyCodes[0] = 216;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a map's text", "33 1\n"},
      {"another marker", otherMarker},
      {"the header alone", good.substr(0, 7)},
      {"cut short", good.substr(0, good.size() - 2)},
      {"a byte more", good + "x"},
      {"a length field that disagrees", wrongLength},
      {"an odd length", testing::FontFileBytes({0, 0}) + "x"},
      {"a negative code count", testing::FontFileBytes({-1, 0})},
      {"more codes than a font holds", testing::FontFileBytes(tooManyCodes)},
      {"a negative point count", testing::FontFileBytes({1, -1, 0})},
      {"counts past the data", testing::FontFileBytes({1, 2, 5, 6, 0})},
      {"data past the counts", testing::FontFileBytes({1, 1, 5, 6, 7, 8, 0})},
      {"no word after the pairs", testing::FontFileBytes({1, 1, 5, 6})},
  };
  for (const auto& c : cases) {
    EXPECT_NE(Read(c.bytes).problem, "") << c.name;
  }
}

}  // namespace
}  // namespace morvetha

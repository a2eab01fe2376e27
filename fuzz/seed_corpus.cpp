/*
 * Builds named fuzz inputs, each an index text, stroke bytes and flags for the folder layout.
 * Seeds that aim at the index or the folders mostly share one set of stroke bytes, so that they
 * differ in the part under test.
 */
#include "fuzz/seed_corpus.h"

#include <cstdint>
#include <initializer_list>

namespace morvetha::fuzz {
namespace {

// Writes each word low byte first, so -4 becomes FC FF; going through the unsigned type makes the
// shift bring in zeros.
std::string PairBytes(std::initializer_list<std::int16_t> words) {
  std::string bytes;
  for (std::int16_t word : words) {
    const auto u = static_cast<std::uint16_t>(word);
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

}  // namespace

std::vector<Seed> LibrarySeeds() {
  using namespace std::string_literals;
  const std::string three = "1 0 2\r\n2 0 1\r\n3 0 3\r\n";
  // Twelve words make six pairs, matching the third numbers of the records above: 2 + 1 + 3.
  const std::string threeStrokes = PairBytes({-4, -4, 4, 4, 0, 9, 1, 1, -64, 0, 2, 2});
  // The NUL seed needs its s suffix, or the text would end at the first NUL; its \x31 is a "1"
  // that cannot merge with the \0 before it into one octal escape.
  return {
      {"three_records", 0, three, threeStrokes},
      {"commas_and_blanks", 0, "1,0,2\r\n2 , 0 , 1\r\n3, 0,1,\r\n", threeStrokes},
      {"line_feeds_alone", 0, "1 0 2\n2 0 1\n3 0 1", threeStrokes},
      {"ctrl_z_between_records", 0, "1 0 1\r\n\x1a 9 9 99999\r\n", threeStrokes},
      {"fractions", 0, "1.5 2.5 -3.5\r\n0.5000001 -0.5 1\r\n", threeStrokes},
      {"overflow", 0, "1 0 32768\r\n", ""},
      {"sixteen_bit_limits", 0, "-32768 32767 -32768\r\n1 1 2\r\n", PairBytes({-32768, -32768, 32767, 32767})},
      {"blank_line_at_end", 0, "1 0 1\r\n\r\n", threeStrokes},
      {"nuls_tabs_quotes", 0, "\0 1\t0 \0\x31\r\n\"12\" 3x 4e5\r\n"s, threeStrokes},
      {"more_than_2000_records", 0, Repeat("0,0,1\r\n", 2001) + "0,0,99999\r\n", PairBytes({7, 7})},
      {"counts_beyond_buffer_and_file", 0, "1 0 501\r\n2 0 500\r\n3 0 -4\r\n4 0 9999\r\n5 0 2\r\n",
       PairBytes({1, 2, 3, 4, 5})},
      {"empty_index", 0, "", threeStrokes},
      {"no_index_file", kNoIndexFile, three, threeStrokes},
      {"no_stroke_file", kNoStrokeFile, three, ""},
      {"index_is_a_folder", kIndexIsFolder, three, threeStrokes},
      {"stroke_file_is_a_folder", kStrokeIsFolder, three, ""},
      {"missing_folder", kMissingFolder, three, threeStrokes},
  };
}

}  // namespace morvetha::fuzz

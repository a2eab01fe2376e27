// The fuzzers' checks on their seed corpus and on a few libraries too large
// or too regular for a fuzzer to stumble on, in the sanitizer build of every
// test run.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fuzz/library_check.h"
#include "fuzz/seed_corpus.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using fuzz::CheckFields;
using fuzz::CheckLibrary;
using fuzz::LibraryBytes;
using fuzz::LibrarySeeds;
using fuzz::SplitLibraryBytes;

TEST(FuzzSeeds, EverySeedKeepsTheLibraryRules) {
  testing::ScratchFolder scratch;
  for (const fuzz::Seed& seed : LibrarySeeds()) {
    SCOPED_TRACE(seed.name);
    const std::string bytes = seed.Bytes();
    const LibraryBytes split = SplitLibraryBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(split.flags, seed.flags);
    EXPECT_EQ(split.index, seed.index);
    EXPECT_EQ(split.strokes, seed.strokes);
    EXPECT_EQ(CheckLibrary(split, scratch.path()), "");
    EXPECT_EQ(CheckFields(reinterpret_cast<const std::uint8_t*>(seed.index.data()), seed.index.size()), "");
  }
}

std::string Records(const std::string& record, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += record;
  return all;
}

TEST(FuzzSeeds, LargeLibrariesKeepTheLibraryRules) {
  testing::ScratchFolder scratch;
  const std::string strokes(4 * 600, '\x7F');
  const struct {
    const char* name;
    std::string index;
  } cases[] = {
      // Offsets down to -262,012,928: the longest offset text, at row 1's end.
      {"2000 most negative counts", Records("0 0 -32768\r\n", 2001)},
      {"2000 counts that just fit the buffer", Records("0 0 500\r\n", 2000)},
      {"2000 counts one past the buffer", Records("0 0 501\r\n", 2000)},
      {"2000 counts at the 16-bit top", Records("0 0 32767\r\n", 2000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckLibrary({0, c.index, strokes}, scratch.path()), "");
  }
}

// Short inputs, shorter than the two length bytes, are libraries too.
TEST(FuzzSeeds, InputsOfEveryShortLengthSplit) {
  const std::uint8_t bytes[] = {0, 5, 0, '1', ' ', '2'};
  for (std::size_t size = 0; size <= sizeof bytes; ++size) {
    const LibraryBytes split = SplitLibraryBytes(bytes, size);
    EXPECT_EQ(split.index.size(), size > 3 ? size - 3 : 0) << size;
    EXPECT_EQ(split.strokes.size(), 0u) << size;
  }
}

}  // namespace
}  // namespace morvetha

// Finding the library symbols a saved code's pairs are.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/fixture_library.h"
#include "symbols/symbol_matcher.h"

namespace morvetha {
namespace {

using testing::Pairs;

// The words of a pair list as a saved font holds them: x, y, x, y, ...
std::vector<std::int16_t> Words(const Pairs& pairs) {
  std::vector<std::int16_t> words;
  for (auto [x, y] : pairs) words.insert(words.end(), {x, y});
  return words;
}

struct MatcherFixture : ::testing::Test {
  // 1: empty; 2, 4 and 6: the same stroke; 3: its pairs reversed; 5: a
  // pen-up between two dots; 7: more pairs than the point buffer holds.
  MatcherFixture() {
    Pairs tooMany;
    for (std::int16_t j = 1; j <= 501; ++j) tooMany.emplace_back(j, j);
    testing::WriteLibrary(folder.path(), {{}, kStroke, {{4, 5}, {1, 2}}, kStroke, kDots, kStroke, tooMany});
    LoadSymbolIndex(*library, folder.Directory());
  }

  const Pairs kStroke = {{1, 2}, {4, 5}};
  const Pairs kDots = {{0, 0}, {-64, 0}, {3, 3}};
  testing::ScratchFolder folder;
  std::unique_ptr<SymbolLibrary> library = std::make_unique<SymbolLibrary>();
  PointBuffer points;
};

TEST_F(MatcherFixture, FindsEverySymbolOfThePairsLowestFirst) {
  const SymbolMatcher matcher(*library, points);
  struct Case {
    const char* name;
    Pairs pairs;
    std::vector<std::int16_t> symbols;
  };
  std::vector<std::int16_t> tooManyWords;
  const std::vector<Case> cases = {
      {"three symbols of one stroke", kStroke, {2, 4, 6}},
      {"the same pairs in the other order", {{4, 5}, {1, 2}}, {3}},
      {"a pen-up marker counts as a pair", kDots, {5}},
      {"no pairs: the empty symbol, not symbol 0", {}, {1}},
      {"one pair short", {{1, 2}}, {}},
      {"one pair more", {{1, 2}, {4, 5}, {0, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::int16_t> words = Words(c.pairs);
    const std::span<const std::int16_t> found = matcher.Find(words);
    EXPECT_EQ(std::vector<std::int16_t>(found.begin(), found.end()), c.symbols);
  }
}

TEST_F(MatcherFixture, ASymbolTheStrokeReaderRefusesMatchesNothing) {
  const SymbolMatcher matcher(*library, points);
  Pairs tooMany;
  for (std::int16_t j = 1; j <= 501; ++j) tooMany.emplace_back(j, j);
  EXPECT_TRUE(matcher.Find(Words(tooMany)).empty());
}

TEST(SymbolMatcher, AnEmptyLibraryMatchesNothing) {
  testing::ScratchFolder folder;
  testing::WriteLibrary(folder.path(), {});
  const auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, folder.Directory());
  PointBuffer points;
  const SymbolMatcher matcher(*library, points);
  EXPECT_TRUE(matcher.Find({}).empty());
}

}  // namespace
}  // namespace morvetha

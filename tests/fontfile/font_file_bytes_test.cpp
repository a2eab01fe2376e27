// The bytes of the font file that a save writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fontfile/save_fixture.h"

namespace morvetha::testing {
namespace {

const Pairs kThreePoints = {{1, 2}, {3, -4}, {5, 6}};
const Pairs kTwoPoints = {{-7, 8}, {9, 10}};
const Pairs kPenUp = {{0, 0}, {10, 0}, {-64, 0}, {0, 5}, {10, 5}};
const Pairs kLast = {{21, 22}};

// 1: three points, 2: two points, 3: no points, 4: two strokes, 5: more
// pairs than the point buffer holds, 6: the last record. 7 and up are not
// loaded.
const std::vector<Pairs>& SmallLibrary() {
  static const std::vector<Pairs> library = {
      kThreePoints, kTwoPoints, {}, kPenUp, NumberedSymbols(1, 501)[0], kLast};
  return library;
}

// The full index of 2000 records, one more counted but not held; symbol k
// is the single pair (k, 1).
const std::vector<Pairs>& FullLibrary() {
  static const std::vector<Pairs> library = NumberedSymbols(2001, 1);
  return library;
}

struct SaveCase {
  const char* label;
  const std::vector<Pairs>& (*library)();
  std::vector<Words> saves;  // the symbols of codes 33, 34, ... for each save in turn
  std::string oldFile;       // the file's content before the first save
  Words words;               // the data of the file after the last save
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.label; }

class FontFileBytes_Test : public ::testing::TestWithParam<SaveCase> {};

TEST_P(FontFileBytes_Test, FileHoldsHeaderAndWords) {
  const SaveCase& c = GetParam();
  SaveSetup setup(c.library());
  ScratchFolder out;
  const std::filesystem::path file = out.path() / "FONT.FNT";
  if (!c.oldFile.empty()) WriteBytes(file, c.oldFile);

  for (const Words& symbols : c.saves) {
    setup.Assign(symbols);
    setup.Save(file.string());
  }

  EXPECT_EQ(ReadBytes(file), FontFileBytes(c.words));
  EXPECT_EQ(setup.host.beeps, 0);
  EXPECT_TRUE(setup.host.ScriptDone());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FontFileBytes_Test,
    ::testing::Values(
        SaveCase{"EmptySave", SmallLibrary, {{}}, "", {0, 0}},
        SaveCase{"TwoCodes", SmallLibrary, {{1, 2}}, "",
                 Join({{2, 3, 2}, PairWords(kThreePoints), PairWords(kTwoPoints), {0}})},
        SaveCase{"GapEndsTheCodes", SmallLibrary, {{2, 2, 2, 2, 2, 2, 2, 2, 0, 1, 1}}, "",
                 Join({{8}, Repeat({2}, 8), Repeat(PairWords(kTwoPoints), 8), {0}})},
        SaveCase{"ZeroPointSymbol", SmallLibrary, {{1, 3, 2}}, "",
                 Join({{3, 3, 0, 2}, PairWords(kThreePoints), PairWords(kTwoPoints), {0}})},
        SaveCase{"PenUpMarkersKept", SmallLibrary, {{4}}, "",
                 {1, 5, 0, 0, 10, 0, -64, 0, 0, 5, 10, 5, 0}},
        SaveCase{"OversizedSymbolCountsZero", SmallLibrary, {{1, 5, 2}}, "",
                 Join({{3, 3, 0, 2}, PairWords(kThreePoints), PairWords(kTwoPoints), {0}})},
        SaveCase{"UnloadedSymbolCountsZero", SmallLibrary, {{1, 7, 2}}, "",
                 Join({{3, 3, 0, 2}, PairWords(kThreePoints), PairWords(kTwoPoints), {0}})},
        SaveCase{"LastRecordSaved", SmallLibrary, {{6}}, "", {1, 1, 21, 22, 0}},
        SaveCase{"NumbersAbove2000CountZero", FullLibrary, {{2000, 2001, 2005, 1}}, "",
                 {4, 1, 0, 0, 1, 2000, 1, 1, 1, 0}},
        SaveCase{"TrailingWordFromEarlierSave", SmallLibrary, {{1, 2}, {2}}, "",
                 // Slot 6 held the first save's y of its second pair.
                 Join({{1, 2}, PairWords(kTwoPoints), {-4}})},
        SaveCase{"ReplacesLongerFile", SmallLibrary, {{2}}, std::string(300, 'x'),
                 Join({{1, 2}, PairWords(kTwoPoints), {0}})}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.label); });

TEST(FontFileBytes, ExampleOfThirtyFiveBytes) {
  SaveSetup setup(SmallLibrary());
  ScratchFolder out;
  setup.Assign({1, 2});
  setup.Save((out.path() / "EXAMPLE").string());

  const std::string expected(
      "\xFD\x00\x20\x00\x00\x1C\x00"
      "\x02\x00\x03\x00\x02\x00"
      "\x01\x00\x02\x00\x03\x00\xFC\xFF\x05\x00\x06\x00"
      "\xF9\xFF\x08\x00\x09\x00\x0A\x00"
      "\x00\x00",
      35);
  EXPECT_EQ(ReadBytes(out.path() / "EXAMPLE"), expected);
}

TEST(FontFileBytes, EveryCodeFrom33To247) {
  SaveSetup setup(SmallLibrary());
  ScratchFolder out;
  Words symbols;
  Words counts;
  Words pairs;
  const Pairs* kinds[] = {&kThreePoints, &kTwoPoints, &kPenUp};
  for (int code = 33; code <= 247; ++code) {
    const int kind = code % 3;
    symbols.push_back(static_cast<std::int16_t>(kind == 2 ? 4 : kind + 1));
    counts.push_back(static_cast<std::int16_t>(kinds[kind]->size()));
    const Words words = PairWords(*kinds[kind]);
    pairs.insert(pairs.end(), words.begin(), words.end());
  }
  setup.Assign(symbols);
  setup.editor().AssignmentTable[248] = 1;  // never saved: beyond the last code
  setup.Save((out.path() / "ALL").string());

  EXPECT_EQ(ReadBytes(out.path() / "ALL"), FontFileBytes(Join({{215}, counts, pairs, {0}})));
}

// 32 codes of 500 pairs and one of 366 put the last x word in slot 32764:
// the largest font file. One pair more is too many.
class FontImageLimit : public ::testing::Test {
 protected:
  static std::vector<Pairs> Library() {
    std::vector<Pairs> library = NumberedSymbols(3, 500);
    library[1].resize(366);
    library[2].resize(367);
    library.push_back({});
    return library;
  }
  static Words Symbols(std::int16_t lastSymbol) {
    Words symbols(32, 1);
    symbols.push_back(lastSymbol);
    return symbols;
  }

  SaveSetup setup{Library()};
  ScratchFolder out;
  std::filesystem::path file = out.path() / "BIG.FNT";
};

TEST_F(FontImageLimit, LastPairInSlot32764IsWritten) {
  setup.Assign(Symbols(2));
  setup.Save(file.string());

  const Words words = Join({{33}, Repeat({500}, 32), {366}, Repeat(PairWords(Library()[0]), 32),
                            PairWords(Library()[1]), {0}});
  ASSERT_EQ(words.size(), 32767u);
  const std::string bytes = ReadBytes(file);
  EXPECT_EQ(bytes.size(), 65541u);
  EXPECT_EQ(bytes, FontFileBytes(words));
}

TEST_F(FontImageLimit, OnePairMoreWritesNothing) {
  const std::string old = "an older font";
  WriteBytes(file, old);
  setup.Assign(Symbols(3));
  setup.Save(file.string(), "x");

  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(setup.host.beeps, 1);
  // Written over the prompt's line, whose rest is blanked.
  EXPECT_EQ(CellText(setup.program().screen, 25).substr(0, 79), "Insufficient memory" + std::string(60, ' '));
  EXPECT_TRUE(setup.host.ScriptDone()) << "the notice awaits one key";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), {}), 1);

  // The words stored before the limit stay for the next save: slot 2 holds
  // the count of code 34.
  setup.Assign({4});
  setup.Save(file.string());
  EXPECT_EQ(ReadBytes(file), FontFileBytes({1, 0, 500}));
}

TEST(FontFileScreen, PromptAndCountLine) {
  SaveSetup setup(SmallLibrary());
  ScratchFolder out;
  const std::string name = (out.path() / "F").string();
  setup.Assign({1, 2});
  setup.Save(name);

  const Screen& screen = setup.program().screen;
  EXPECT_EQ(CellText(screen, 25).substr(0, 18 + name.size()), "Output file name? " + name);
  EXPECT_EQ(CellText(screen, 23).substr(0, 23), "Saving  2  characters. ");
  // The stroke offset of the last symbol read, symbol 2 after 3 pairs.
  EXPECT_EQ(CellText(screen, 1).substr(69, 4), " 12 ");
}

}  // namespace
}  // namespace morvetha::testing

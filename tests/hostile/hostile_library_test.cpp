// Library files nobody planned for, through the whole editor: counts that
// reach past the stroke file or go negative, more records than the index
// holds, index files of 10 MB, and strokes at the 16-bit limits.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hostile/font_model.h"
#include "hostile/hostile_run.h"
#include "display/stroke_offset.h"
#include "symbols/symbol_library.h"

namespace morvetha {
namespace {

using testing::HostileRun;
using testing::Pairs;
using testing::StrokeBytes;
using Words = std::vector<std::int16_t>;

std::string Repeat(const std::string& text, std::size_t times) {
  std::string all;
  all.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// F1, F2, ... assign symbols 1, 2, ... of the first symbol page to codes
// 33, 34, ...
void AssignFirstSymbols(MemoryHost& host, int count) {
  for (int n = 0; n < count; ++n) host.Press(static_cast<std::uint8_t>(MemoryHost::kF1 + n));
}

struct CountCase {
  const char* name;
  std::string index;
  std::string strokes;
  int symbolCount;
  Words words;  // the saved data words after F1 to F(symbolCount)
};

TEST(HostileCounts, SavedBytesHoldExactlyThePairsTheFileHas) {
  const std::vector<CountCase> cases = {
      // Symbol 2 has one whole pair and one byte, symbol 3 nothing.
      {"counts past the end of the stroke file", "1 0 2\r\n2 0 3\r\n3 0 2\r\n",
       StrokeBytes({{10, 20}, {30, 40}, {-5, -6}}) + "\x07", 3,
       {3, 2, 3, 2, 10, 20, 30, 40, -5, -6, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
      // A negative count stores no pairs and moves the next symbol back:
      // symbol 3 starts at byte 4 (symbol 1's second pair), symbols 5 and 6
      // before the file's start.
      {"negative counts", "1 0 3\r\n2 0 -2\r\n3 0 2\r\n4 0 -200\r\n5 0 1\r\n6 0 1\r\n",
       StrokeBytes({{1, 1}, {2, 2}, {3, 3}, {4, 4}}), 6,
       {6, 3, 0, 2, 0, 1, 1, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 0, 0, 0, 0, 0}},
      {"the most negative count", "1 0 -32768\r\n2 0 1\r\n3 0 1\r\n", StrokeBytes({{9, 9}}), 3,
       {3, 0, 1, 1, 0, 0, 0, 0, 0}},
      // 501 pairs do not fit the point buffer: symbol 1 is saved without
      // pairs, and symbol 2 still gets its own.
      {"a count beyond the point buffer", "1 0 501\r\n2 0 1\r\n",
       StrokeBytes(Pairs(501, {1, 1})) + StrokeBytes({{-7, 8}}), 2, {2, 0, 1, -7, 8, 0}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    HostileRun run(c.index, c.strokes);
    AssignFirstSymbols(run.host, c.symbolCount);
    run.Save("COUNTS.FNT");
    run.Run();
    EXPECT_EQ(run.program->symbols.SymbolCount, c.symbolCount);
    EXPECT_EQ(run.Saved("COUNTS.FNT"), testing::FontFileBytes(c.words));
  }
}

TEST(HostileCounts, OffsetBeforeTheFileStartIsShownWithItsSign) {
  HostileRun run("1 0 3\r\n2 0 -2\r\n3 0 2\r\n4 0 -200\r\n5 0 1\r\n", StrokeBytes({{1, 1}}));
  run.Run();
  EXPECT_EQ(run.program->symbols.SymbolIndex[5].strokeOffset, -788);
  const std::optional<std::int32_t> strokeOffset = ReadSymbolPoints(run.program->symbols, 5, run.program->points);
  ASSERT_TRUE(strokeOffset);
  ShowStrokeOffset(run.program->screen, *strokeOffset);
  EXPECT_EQ(run.Cells(1, 70, 74), "-788 ");
  EXPECT_EQ(run.program->points.X[1], 0);
  EXPECT_EQ(run.program->points.Y[1], 0);
}

// Index files of 2,000, 2,001 and 5,000 records, symbol k holding the pair
// (k, -k). Records past 2,000 would overflow if they were read.
std::string RecordsIndex(int records) {
  std::string index;
  for (int k = 1; k <= records; ++k) {
    index += k <= 2000 ? std::to_string(k) + " 0 1\r\n" : "99999 x 1\r\n";
  }
  return index;
}

TEST(HostileRecords, LibraryOfTwoThousandAndMoreKeepsTheLastPagesReadable) {
  Pairs pairs;
  for (std::int16_t k = 1; k <= 2000; ++k) pairs.emplace_back(k, static_cast<std::int16_t>(-k));
  const struct {
    int records;
    int symbolCount;
  } cases[] = {{2000, 2000}, {2001, 2001}, {5000, 2001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.records) + " records");
    HostileRun run(RecordsIndex(c.records), StrokeBytes(pairs));
    // PgUp from page 1 is the last page, 201, with 2001 to 2010, all
    // beyond the records; the page before ends with record 2000.
    run.host.Press(MemoryHost::kPgUp).Press(MemoryHost::kF1).Press(MemoryHost::kPgUp).Press(MemoryHost::kF10);
    run.Save("LAST.FNT");
    run.Run();
    EXPECT_EQ(run.program->symbols.SymbolCount, c.symbolCount);
    EXPECT_EQ(run.program->editor.SymbolPage, 200);
    EXPECT_EQ(run.Saved("LAST.FNT"), testing::FontFileBytes({2, 0, 1, 2000, -2000, 0}));
    // Code slots 1 and 2 show the numbers assigned; the symbol page ends
    // with record 2000.
    EXPECT_EQ(run.Row(6).substr(0, 8), "[ 2001 ]");
    EXPECT_EQ(run.Row(6).substr(17, 8), "[ 2000 ]");
    EXPECT_EQ(run.Row(21).substr(48, 8), "[ 2000 ]");
  }
}

// Index files of 10 MB: each is read in one pass with a fixed buffer, so
// loading takes about as long as reading the file.
struct LargeIndexCase {
  const char* name;
  std::string (*index)();
  const char* fatalMessage;  // nullptr: loads
  int symbolCount;
  std::int16_t firstValue;  // of record 1
};

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

const LargeIndexCase kLargeIndexCases[] = {
    {"BlanksThenOneRecord", [] { return std::string(kTenMegabytes, ' ') + "1 0 1\r\n"; }, nullptr, 1, 1},
    {"OneFieldOfZeros", [] { return std::string(kTenMegabytes, '0') + "7 0 1\r\n"; }, nullptr, 1, 7},
    {"OneFieldOfNuls", [] { return std::string(kTenMegabytes, '\0') + "3 0 1\r\n"; }, nullptr, 1, 3},
    {"RecordsPastTheLimit", [] { return Repeat("1 0 1\r\n", kTenMegabytes / 7); }, nullptr, 2001, 1},
    {"OneFieldOfDigits", [] { return std::string(kTenMegabytes, '1'); }, "Overflow", 0, 0},
    // A line feed alone ends no field: the whole file is the first field.
    {"LineFeedsAlone", [] { return Repeat("1\n", kTenMegabytes / 2); }, "Input past end of file", 0, 0},
    {"BlanksOnly", [] { return std::string(kTenMegabytes, ' '); }, "Input past end of file", 0, 0},
};

class LargeIndex : public ::testing::TestWithParam<LargeIndexCase> {};

TEST_P(LargeIndex, StreamsToTheRightOutcome) {
  const LargeIndexCase& c = GetParam();
  HostileRun run(c.index(), StrokeBytes({{3, 4}}));
  if (c.fatalMessage != nullptr) {
    run.Run();
    EXPECT_TRUE(run.ShowsFatalReport(c.fatalMessage)) << run.Row(22) << "\n" << run.Row(24);
    return;
  }
  run.host.Press(MemoryHost::kF1);
  run.Save("LARGE.FNT");
  run.Run();
  EXPECT_EQ(run.program->symbols.SymbolCount, c.symbolCount);
  EXPECT_EQ(run.program->symbols.SymbolIndex[1].firstValue, c.firstValue);
  EXPECT_EQ(run.Saved("LARGE.FNT"), testing::FontFileBytes({1, 1, 3, 4, 0}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, LargeIndex, ::testing::ValuesIn(kLargeIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvetha

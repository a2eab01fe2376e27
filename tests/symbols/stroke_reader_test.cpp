#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixture_library.h"
#include "symbols/symbol_library.h"

namespace morvetha {
namespace {

using morvetha::testing::Pairs;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;
using morvetha::testing::WriteLibrary;

constexpr std::int16_t kUntouched = 0x5A5A;

// A loaded library and a point buffer filled with a marker value, so that
// what a read changed can be told from what it left.
class StrokeReaderTest : public ::testing::Test {
 protected:
  StrokeReaderTest() {
    points_.X.fill(kUntouched);
    points_.Y.fill(kUntouched);
  }

  void Load(const std::vector<Pairs>& symbols) {
    WriteLibrary(folder_.path(), symbols);
    LoadSymbolIndex(*library_, folder_.Directory());
  }
  void Load(const std::string& index, const std::string& strokes) {
    WriteBytes(folder_.path() / "HERSHEY.001", index);
    WriteBytes(folder_.path() / "HERSHEY.002", strokes);
    LoadSymbolIndex(*library_, folder_.Directory());
  }

  // 1 when the reader refuses n, 0 when it reads it.
  int Read(std::int16_t n) { return ReadSymbolPoints(*library_, n, points_) ? 0 : 1; }

  Pairs ReadPairs(std::int16_t n) {
    EXPECT_EQ(Read(n), 0);
    Pairs pairs;
    for (int i = 1; i <= library_->SymbolIndex[n].pointCount; ++i) pairs.emplace_back(points_.X[i], points_.Y[i]);
    return pairs;
  }

  bool BufferUntouched(int from) const {
    for (int i = from; i <= PointBuffer::kMaxPoints; ++i) {
      if (points_.X[i] != kUntouched || points_.Y[i] != kUntouched) return false;
    }
    return true;
  }

  ScratchFolder folder_;
  std::unique_ptr<SymbolLibrary> library_ = std::make_unique<SymbolLibrary>();
  PointBuffer points_;
};

TEST_F(StrokeReaderTest, ReadsTheSymbolsPairsAsStored) {
  Load({{{1, 2}, {-3, 4}}, {{10, -20}, {-64, 0}, {300, -300}}, {{7, 7}}});
  EXPECT_EQ(ReadPairs(2), (Pairs{{10, -20}, {-64, 0}, {300, -300}}));
  EXPECT_EQ(points_.X[0], kUntouched);
  EXPECT_TRUE(BufferUntouched(4));
  EXPECT_EQ(ReadPairs(1), (Pairs{{1, 2}, {-3, 4}}));
  EXPECT_EQ(points_.X[3], 300);  // slots past the count keep what was there
  EXPECT_EQ(ReadPairs(3), (Pairs{{7, 7}}));
}

TEST_F(StrokeReaderTest, PenUpMarkerComesBackAsAnyPair) {
  Load("1 0 3\r\n", std::string("\x05\x00\x06\x00\xC0\xFF\x00\x00\xFF\x7F\x00\x80", 12));
  EXPECT_EQ(ReadPairs(1), (Pairs{{5, 6}, {-64, 0}, {32767, -32768}}));
}

TEST_F(StrokeReaderTest, BytesPastTheEndReadAsZero) {
  Load("1 0 1\r\n2 0 3\r\n", std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05", 9));
  EXPECT_EQ(ReadPairs(2), (Pairs{{3, 4}, {5, 0}, {0, 0}}));
}

TEST_F(StrokeReaderTest, EmptyStrokeFileGivesZeroPairs) {
  WriteBytes(folder_.path() / "HERSHEY.001", "1 0 2\r\n");
  LoadSymbolIndex(*library_, folder_.Directory());
  EXPECT_EQ(ReadPairs(1), (Pairs{{0, 0}, {0, 0}}));
}

TEST_F(StrokeReaderTest, AcceptsEveryLoadedRecordAndRefusesTheRest) {
  // Symbol 3 holds more pairs than the buffer; SymbolCount is 5.
  Load("1 0 2\r\n2 0 500\r\n3 0 501\r\n4 0 0\r\n5 0 -3\r\n", "");
  const struct {
    std::int16_t n;
    int outOfRange;
  } cases[] = {
      {0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {6, 1}, {-1, 1}, {2000, 1}, {2001, 1}, {-32768, 1}, {32767, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    points_.X.fill(kUntouched);
    points_.Y.fill(kUntouched);
    EXPECT_EQ(Read(c.n), c.outOfRange);
    if (c.outOfRange != 0) {
      EXPECT_TRUE(BufferUntouched(0));
    }
    EXPECT_EQ(IsReadableSymbol(*library_, c.n), c.outOfRange == 0);
  }
}

TEST_F(StrokeReaderTest, RefusesEveryNumberWhenNothingIsLoaded) {
  Load("", "");
  for (std::int16_t n : {0, 1, -1}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Read(n), 1);
  }
}

TEST_F(StrokeReaderTest, ReadsRecordTwoThousandOfALargerLibrary) {
  std::string index;
  for (int n = 1; n <= 2001; ++n) index += std::to_string(n) + " 0 1\r\n";
  std::string strokes(4 * 2000, '\0');
  strokes[4 * 1999] = 9;
  Load(index, strokes);
  ASSERT_EQ(library_->SymbolCount, 2001);
  EXPECT_EQ(ReadPairs(2000), (Pairs{{9, 0}}));
  EXPECT_EQ(Read(2001), 1);
}

TEST_F(StrokeReaderTest, ReportsTheOffsetItReadFrom) {
  // Offsets: symbol 1 at 0, 2 at 8, 3 at 516, 4 at 516 - 540 = -24.
  Load("1 0 2\r\n2 0 127\r\n3 0 -135\r\n4 0 1\r\n", "");
  const struct {
    std::int16_t n;
    std::int32_t strokeOffset;
  } cases[] = {{3, 516}, {2, 8}, {0, 0}, {4, -24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(ReadSymbolPoints(*library_, c.n, points_), std::optional<std::int32_t>(c.strokeOffset));
  }
}

TEST_F(StrokeReaderTest, ReadsNothingBeforeTheFileStarts) {
  Load("1 0 4\r\n2 0 -6\r\n3 0 2\r\n", std::string("\x01\x00\x02\x00", 4));
  ASSERT_EQ(library_->SymbolIndex[3].strokeOffset, -8);
  EXPECT_EQ(ReadPairs(3), (Pairs{{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace morvetha

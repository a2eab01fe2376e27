#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "symbols/symbol_library.h"

namespace morvetha {
namespace {

// The library the build made from the Hershey fonts loads and every one of
// its symbols reads back whole, with its pairs inside the stroke file.
TEST(BundledLibrary, LoadsAndEverySymbolReads) {
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, MORVETHA_LIBRARY_DIR);
  const int count = library->SymbolCount;
  EXPECT_GT(count, 1000);
  EXPECT_LE(count, SymbolLibrary::kMaxRecords);
  EXPECT_EQ(library->SymbolIndex[count + 1].strokeOffset,
            static_cast<std::int32_t>(std::filesystem::file_size(MORVETHA_LIBRARY_DIR "HERSHEY.002")));

  PointBuffer points;
  for (int n = 1; n <= count; ++n) {
    ASSERT_TRUE(ReadSymbolPoints(*library, static_cast<std::int16_t>(n), points)) << "symbol " << n;
  }
}

}  // namespace
}  // namespace morvetha

// A save in progress finishes whatever is asked from outside meanwhile: the
// end is taken at the next key wait, never half-way through a save.

#include <gtest/gtest.h>

#include "fontfile/save_fixture.h"
#include "support/end_after.h"

namespace morvetha::testing {
namespace {

TEST(SaveUnderAnEnd, FinishesTheFile) {
  SaveSetup setup({{{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}});
  ScratchFolder folder;
  setup.Assign({1, 2});
  const EndAfter end(0);  // asked for before the save begins
  setup.Save((folder.path() / "FONT.FNT").string());

  EXPECT_EQ(ReadBytes(folder.path() / "FONT.FNT"), FontFileBytes({2, 3, 2, 1, 2, 3, -4, 5, 6, -7, 8, 9, 10, 0}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";
}

}  // namespace
}  // namespace morvetha::testing

// Names typed in the PC's letters are the names on disk, in UTF-8: the
// font file a save writes and the library folder typed at start.

#include <gtest/gtest.h>

#include <filesystem>

#include "fontfile/save_fixture.h"

namespace morvetha::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<Pairs> kLibrary = {{{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}};

TEST(PcNames, SaveWritesTheTypedLettersInUtf8) {
  SaveSetup setup(kLibrary);
  ScratchFolder folder;
  setup.Assign({1, 2});
  // "café ß.fnt" as the keyboard gives it: é is 130 and ß 225.
  setup.Save(folder.Directory() + "caf\x82 \xE1.fnt");

  EXPECT_EQ(setup.host.beeps, 0);
  EXPECT_EQ(ReadBytes(folder.path() / "caf\xC3\xA9 \xC3\x9F.fnt"),
            FontFileBytes({2, 3, 2, 1, 2, 3, -4, 5, 6, -7, 8, 9, 10, 0}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(PcNames, ALetterWithNoPlaceInANameIsABadFileName) {
  SaveSetup setup(kLibrary);
  ScratchFolder folder;
  setup.Assign({1, 2});
  setup.Save(folder.Directory() + "A\x7F.fnt", "x");

  EXPECT_EQ(setup.host.beeps, 1);
  EXPECT_EQ(CellText(setup.program().screen, 25).substr(0, 14), "Bad file name ");
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(PcNames, LibraryFolderTypedInThePcsLetters) {
  ScratchFolder scratch;
  fs::create_directory(scratch.path() / "caf\xC3\xA9");
  WriteLibrary(scratch.path() / "caf\xC3\xA9", kLibrary);
  MemoryHost host;
  host.Type(scratch.Directory() + "caf\x82/").Enter();
  const auto program = std::make_unique<Program>(host);
  EXPECT_THROW(RunProgram(*program), ScriptExhausted);

  EXPECT_EQ(program->symbols.SymbolCount, 2);
  EXPECT_EQ(RowText(program->screen, 24).find("Path not found"), std::string::npos);
}

}  // namespace
}  // namespace morvetha::testing

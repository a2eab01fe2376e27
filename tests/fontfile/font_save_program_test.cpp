// Alt-S in the running editor: the keys a user presses, the file on disk.

#include <gtest/gtest.h>

#include "fontfile/save_fixture.h"

namespace morvetha::testing {
namespace {

const std::vector<Pairs> kLibrary = {{{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}, {{0, 0}}};

// Runs the editor on `host`'s script until the script is used up.
void RunUntilScriptEnds(Program& program) {
  EXPECT_THROW(RunProgram(program), ScriptExhausted);
}

class SaveInEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLibrary(library.path(), kLibrary);
    host.Type(library.Directory()).Enter();
  }

  ScratchFolder library;
  ScratchFolder out;
  MemoryHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>(host);
};

TEST_F(SaveInEditor, FunctionKeysThenAltS) {
  const std::string name = (out.path() / "MY.FNT").string();
  host.Press(MemoryHost::kF1).Press(MemoryHost::kF1 + 1);
  host.Press(MemoryHost::kAltS).Type(name).Enter();
  RunUntilScriptEnds(*program);

  EXPECT_EQ(ReadBytes(name), FontFileBytes({2, 3, 2, 1, 2, 3, -4, 5, 6, -7, 8, 9, 10, 0}));
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(SaveInEditor, FailedSaveLeavesTheSessionAsItWas) {
  const std::string name = (out.path() / "MY.FNT").string();
  host.Press(MemoryHost::kF1).Press(MemoryHost::kF1 + 1);
  // The key that dismisses the notice is F3: it must not assign code 35.
  host.Press(MemoryHost::kAltS).Type((out.path() / "NOWHERE" / "MY.FNT").string()).Enter();
  host.Press(MemoryHost::kF1 + 2);
  host.Press(MemoryHost::kAltS).Type(name).Enter();
  RunUntilScriptEnds(*program);

  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(program->editor.AssignmentTable[35], 0);
  EXPECT_EQ(program->editor.CursorSlot, 3);
  EXPECT_EQ(ReadBytes(name), FontFileBytes({2, 3, 2, 1, 2, 3, -4, 5, 6, -7, 8, 9, 10, 0}));
}

}  // namespace
}  // namespace morvetha::testing

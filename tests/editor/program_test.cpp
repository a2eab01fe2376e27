/*
 * Runs the whole program against the in-memory host and examines what is on screen while it waits
 * for input. Most scripts stop short on purpose: ScriptExhausted ends the run inside a wait, so
 * the screen and editor state remain as the user would see them at that moment. Idle moves the
 * host's clock without a key, which makes the marker's blinking repeatable. Screen rows and
 * columns count from 1, pixels from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/program.h"
#include "program_support.h"

namespace morvetha {
namespace {

using testing::EditorRun;
using testing::RowText;

// Entry n - 1 is screen row n. Rows 2 and 13 are placeholders that the comparison skips, so their
// empty strings do not mean blank rows.
const std::array<std::string, 22> kIntro = {
    "",
    "",  // the credit: checked on its own
    "",
    "MORVETHA.EXE is a program that allows you to:",
    "  1. read the accompanying HERSHEY.001 and HERSHEY.002 files.",
    "  2. create a font file for TALVIQ version 2.5.  You can choose",
    "     the symbols you want to assign to ascii codes 33 to 247 from",
    "     the 1826 symbols in the HERSHEY files.",
    "",
    "The accompanying HERSHEY files contain the same information as",
    "the  public domain files found elsewhere but are formatted here",
    "in a manner that facilitates random access.  The source code of",
    "",  // names the program and its language: checked on its own
    "interested in using the files for other purposes (e.g. printer",
    "downloads).",
    "MORVETHA is a 'quick-and-dirty' program with minimal error handling.",
    " So, try to avoid typos.  Also, don't worry if a symbol",
    " doesn't fit into a box.  No information will be lost.",
    "",
    "Please enter the drive (and subdirectory) where the HERSHEY files",
    "are stored.",
    "",
};

TEST(Intro, TextAndPromptInEitherGraphicsMode) {
  for (const bool offers350 : {true, false}) {
    SCOPED_TRACE(offers350);
    EditorRun run;
    run.host.offersMode9 = offers350;
    EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
    // Mode 9 is taken when the host offers it; otherwise the same text must appear in mode 2.
    EXPECT_EQ(run.screen().Mode(), offers350 ? 9 : 2);
    for (int row = 1; row <= 22; ++row) {
      if (row == 2 || row == 13) continue;
      EXPECT_EQ(RowText(run.screen(), row), kIntro[static_cast<std::size_t>(row - 1)]) << row;
    }
    const std::string credit = RowText(run.screen(), 2);
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test.
    EXPECT_EQ(credit.rfind("MORVETHA.EXE", 0), 0u) << credit;
    EXPECT_NE(credit.find("derived from"), std::string::npos) << credit;
    const std::string source = RowText(run.screen(), 13);
    EXPECT_NE(source.find("MORVETHA"), std::string::npos) << source;
    EXPECT_NE(source.find("C++20"), std::string::npos) << source;
    EXPECT_EQ(RowText(run.screen(), 23), "?");
    EXPECT_EQ(run.screen().TextCell(23, 2), ' ');
    EXPECT_EQ(run.screen().CursorRow(), 23);
    EXPECT_EQ(run.screen().CursorColumn(), 3);
  }
}

// Rows 1 to 4 in full, and row 5 right of the code slots' labels.
void ExpectHelpLines(const Screen& screen) {
  EXPECT_EQ(RowText(screen, 1, 1, 69), "Use arrow keys to move cursor to the ascii code to be defined.");
  EXPECT_EQ(RowText(screen, 2), "Press F1 through F10 to select symbol to assign to ascii code.");
  EXPECT_EQ(RowText(screen, 3), "Use Home/End to page thru ascii codes. PgUp/PgDn thru symbols.");
  EXPECT_EQ(RowText(screen, 4), std::string(30, ' ') + "Press Alt-S to save definitions.");
  EXPECT_EQ(RowText(screen, 5, 30, 80), std::string(7, ' ') + "Ctrl-C to quit.");
}

TEST(Help, LinesAtStartAndAfterASave) {
  EditorRun run;
  run.TypeDirectory();
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  ExpectHelpLines(run.screen());

  // Saving asks for a file name on screen, so the help lines must be back afterwards. The
  // assignment made before the save must survive it too.
  EditorRun saved;
  saved.TypeDirectory().Press(MemoryHost::kF1).Press(MemoryHost::kAltS);
  saved.host.Type(saved.folder.Directory() + "OUT.FNT").Enter();
  EXPECT_THROW(RunProgram(*saved.program), ScriptExhausted);
  ExpectHelpLines(saved.screen());
  EXPECT_EQ(saved.program->editor.AssignmentTable[33], 1);
}

struct BlinkCase {
  int idle_ms;
  char marker;
};

TEST(Marker, BlinksAtTheCursorCellWithTime) {
  // The marker changes every 250 ms and shows in the even phases: 249 is still phase 0, 250 is
  // phase 1 and blank, 1300 / 250 gives phase 5 and blank, and 60100 / 250 gives phase 240 and
  // visible.
  const std::vector<BlinkCase> cases = {
      {0, '*'}, {100, '*'}, {249, '*'}, {250, ' '}, {499, ' '},
      {500, '*'}, {1100, '*'}, {1300, ' '}, {60'100, '*'},
  };
  // Stopped in the first phase with the marker visible, this run supplies the picture that the
  // others are compared with.
  EditorRun reference;
  reference.TypeDirectory().Idle(10);
  EXPECT_THROW(RunProgram(*reference.program), ScriptExhausted);
  for (const BlinkCase& c : cases) {
    SCOPED_TRACE(c.idle_ms);
    EditorRun run;
    run.TypeDirectory();
    if (c.idle_ms > 0) run.host.Idle(c.idle_ms);
    EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
    EXPECT_EQ(run.screen().TextCell(7, 5), c.marker);
    // Nothing but the marker cell differs from the screen in its first
    // phase, neither in the text cells nor in the frame the window shows.
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        if (row == 7 && column == 5) continue;
        ASSERT_EQ(run.screen().TextCell(row, column), reference.screen().TextCell(row, column))
            << row << "," << column;
      }
    }
    int markerPixels = 0;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        // A character cell is 8 by 14 pixels here, so column 5 covers x 32 to 39 and row 7 covers
        // y 84 to 97.
        const bool inMarker = x >= 32 && x < 40 && y >= 6 * 14 && y < 7 * 14;
        if (inMarker) {
          markerPixels += run.host.ShownPixel(x, y) != 0;
        } else {
          ASSERT_EQ(run.host.ShownPixel(x, y), reference.host.ShownPixel(x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_EQ(markerPixels > 0, c.marker == '*');
  }
}

TEST(Marker, AKeyInEitherPhaseIsTakenAtOnceAndLeavesABlank) {
  for (const int idle_ms : {100, 300}) {
    SCOPED_TRACE(idle_ms);
    EditorRun run;
    run.TypeDirectory().Idle(idle_ms).Press(MemoryHost::kRight);
    EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
    // The clock has not moved past the idle time, so the key did not wait for the current phase to
    // end.
    EXPECT_EQ(run.host.NowMs(), static_cast<std::uint64_t>(idle_ms));
    EXPECT_EQ(run.screen().TextCell(7, 5), ' ');
    // At 300 ms the old cell was in its blank phase, yet the marker shows at once in the new cell:
    // a key starts the blinking over with the visible phase.
    EXPECT_EQ(run.screen().TextCell(7, 21), '*');
    EXPECT_EQ(run.program->editor.CursorSlot, 2);
  }
}

TEST(Marker, WaitingSleeps) {
  EditorRun run;
  run.TypeDirectory().Idle(60'000);
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  // A minute of blinking: one wait per phase, give or take the start.
  EXPECT_LE(run.host.waits, 60'000 / 250 + 100);
}

TEST(Editor, TypedCharactersActAsTheirKeys) {
  EditorRun run;
  // "A" assigns like F7 and moves on; "P" moves down; "a" does nothing;
  // "O" pages the codes; "Q" pages the symbols.
  run.TypeDirectory().Type("APaOQ").Press(MemoryHost::kF1);
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  const EditorState& editor = run.program->editor;
  EXPECT_EQ(editor.AssignmentTable[33], 7);
  EXPECT_EQ(editor.CodePage, 2);
  EXPECT_EQ(editor.SymbolPage, 2);
  // A leaves the cursor on slot 2 and P takes it to slot 4, which the page change keeps. Code page
  // 2 makes that code 46, and F1 on symbol page 2 stores 11. The cursor then advances to slot 5,
  // whose cell is row 15, column 5.
  EXPECT_EQ(editor.AssignmentTable[46], 11);
  EXPECT_EQ(editor.CursorSlot, 5);
  EXPECT_EQ(run.screen().TextCell(15, 5), '*');
}

}  // namespace
}  // namespace morvetha

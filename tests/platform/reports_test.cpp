/*
 * Writes the fatal, stop and break endings to a scripted console and checks the rows, the cursor
 * and whether a key was taken. The prompt and the key wait appear only when the host is a console
 * and, for a stop, when the caller asks for the wait. Further tests cover the echo, long waits and
 * a window closed during the wait.
 */
#include "platform/reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/memory/memory_host.h"
#include "support/screen_text.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

using testing::RowText;

// The host must be declared first and the keyboard last, since each member is built from the one
// before it.
struct Console {
  MemoryHost host;
  Screen screen{host};
  Keyboard keyboard{screen};
};

using Report = std::function<void(Console&)>;

struct ReportCase {
  std::string name;
  Report write;
  bool console;
  // Rows 1 to 7 after the report, written from row 3, column 1 with
  // "before" on row 2.
  std::vector<std::string> rows;
  int cursorRow;
  bool keyTaken;
};

TEST(Reports, LinesPromptAndKeyWait) {
  const std::string fatal = "File not found in line 0 of module MORVETHA at address 1A2B:03C4";
  const std::string stop = "STOP in line 0 of module MORVETHA at address 1A2B:03C4";
  const std::string prompt = "Hit any key to return to system";
  const Report writeFatal = [](Console& c) { WriteFatalReport(c.screen, c.keyboard, "File not found"); };
  const Report writeStop = [](Console& c) { WriteStopReport(c.screen, c.keyboard, true); };
  const Report writeStopNoWait = [](Console& c) { WriteStopReport(c.screen, c.keyboard, false); };
  const Report writeBreak = [](Console& c) { WriteBreakEnding(c.screen, c.keyboard); };
  // Counting from row 3, the fatal report leaves one empty row above its text and the stop report
  // two. The prompt follows after another empty row, so the cursor ends on row 7 or 8. A
  // redirected break writes nothing and the cursor stays on row 3.
  const std::vector<ReportCase> cases = {
      {"fatal on a console", writeFatal, true, {"", "before", "", fatal, "", prompt, ""}, 7, true},
      {"fatal redirected", writeFatal, false, {"", "before", "", fatal, "", "", ""}, 5, false},
      {"stop on a console", writeStop, true, {"", "before", "", "", stop, "", prompt}, 8, true},
      {"stop redirected", writeStop, false, {"", "before", "", "", stop, "", ""}, 6, false},
      {"stop with the window gone", writeStopNoWait, true, {"", "before", "", "", stop, "", ""}, 6,
       false},
      {"break on a console", writeBreak, true, {"", "before", "", prompt, "", "", ""}, 5, true},
      {"break redirected", writeBreak, false, {"", "before", "", "", "", "", ""}, 3, false},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    Console console;
    console.host.console = c.console;
    // A key is queued in every case, so ScriptDone shows whether the report took it.
    console.host.Type("k");
    console.screen.SetTextCursor(2, 1);
    console.screen.WriteText("before", true);
    console.screen.SetTextCursor(3, 1);
    c.write(console);
    for (int row = 1; row <= 7; ++row) {
      EXPECT_EQ(RowText(console.screen, row), c.rows[static_cast<std::size_t>(row - 1)]) << row;
    }
    EXPECT_EQ(console.screen.CursorRow(), c.cursorRow);
    EXPECT_EQ(console.screen.CursorColumn(), 1);
    EXPECT_EQ(console.host.ScriptDone(), c.keyTaken);
    // The keyboard is flushed once where a key is awaited and not at all elsewhere.
    EXPECT_EQ(console.host.flushes, c.keyTaken ? 1 : 0);
  }
}

TEST(Reports, TheKeyIsNotEchoed) {
  Console console;
  // Neither the report nor the prompt contains a capital Z, so finding one would mean an echo.
  console.host.Type("Z");
  WriteFatalReport(console.screen, console.keyboard, "Disk full");
  for (int row = 1; row <= Screen::kRows; ++row) {
    EXPECT_EQ(RowText(console.screen, row).find('Z'), std::string::npos) << row;
  }
}

TEST(Reports, KeyWaitSleeps) {
  Console console;
  console.host.Idle(30 * 60 * 1000).Type("k");
  WriteFatalReport(console.screen, console.keyboard, "Disk full");
  EXPECT_TRUE(console.host.ScriptDone());
  // Half an hour without a key takes a handful of waits, not a busy loop.
  EXPECT_LE(console.host.waits, 60);
}

TEST(Reports, WindowClosedDuringTheKeyWait) {
  Console console;
  console.host.Close();
  // The closed window ends the wait with an exception, so the report does not return normally.
  EXPECT_THROW(WriteStopReport(console.screen, console.keyboard, true), StopRequest);
}

}  // namespace
}  // namespace morvetha

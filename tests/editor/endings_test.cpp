/*
 * Plays scripted editor sessions on an in-memory host and checks how each one ends: report text,
 * screen mode, exit status and how much of the script was read. The script must be queued before
 * RunProgram, which plays the session through to its end. A run that still wants a key once the
 * script is empty throws ScriptExhausted, so a test either supplies that key or expects the throw
 * and reads the screen as it stood during the wait.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/program.h"
#include "program_support.h"

namespace morvetha {
namespace {

using testing::EditorRun;
using testing::RowText;

const std::string kPrompt = "Hit any key to return to system";

std::string ReportLine(const std::string& message) {
  return message + " in line 0 of module MORVETHA at address 1A2B:03C4";
}

// One way to stop the editor once the directory has been typed. prompted is true where the run
// reaches the report's key wait; a redirected run, or a window closed before the report, shows the
// report without the prompt.
struct StopCase {
  std::string name;
  bool console;
  std::function<void(MemoryHost&)> quit;  // the keys after the directory
  bool prompted;
};

TEST(Stop, ReportInTextModeThenStatusZero) {
  const std::vector<StopCase> cases = {
      {"Ctrl-C, then a key", true, [](MemoryHost& h) { h.CtrlC().Type("x"); }, true},
      {"the key typing code 0, then a key", true, [](MemoryHost& h) { h.Press(3).Type("x"); }, true},
      {"Ctrl-C after moves", true,
       [](MemoryHost& h) { h.Press(MemoryHost::kDown).Idle(700).CtrlC().Type("x"); }, true},
      {"Ctrl-C redirected", false, [](MemoryHost& h) { h.CtrlC(); }, false},
      {"window closed", true, [](MemoryHost& h) { h.Close(); }, false},
      {"window closed during the report's wait", true, [](MemoryHost& h) { h.CtrlC().Close(); }, true},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    run.host.console = c.console;
    run.TypeDirectory();
    c.quit(run.host);
    // Any further key wait would end the script with ScriptExhausted.
    EXPECT_EQ(RunProgram(*run.program), 0);
    // Together with the normal return above, this shows that exactly the scripted keys were taken:
    // the x after Ctrl-C went to the report's key wait, and no further key was asked for.
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.screen().Mode(), 0);
    EXPECT_FALSE(run.program->symbols.strokeFile.IsOpen());
    EXPECT_EQ(RowText(run.screen(), 1), "");
    EXPECT_EQ(RowText(run.screen(), 2), "");
    EXPECT_EQ(RowText(run.screen(), 3), ReportLine("STOP"));
    EXPECT_EQ(RowText(run.screen(), 4), "");
    EXPECT_EQ(RowText(run.screen(), 5), c.prompted ? kPrompt : "");
    EXPECT_EQ(RowText(run.screen(), 6), "");
  }
}

TEST(Stop, WindowClosedAtTheDirectoryPrompt) {
  EditorRun run;
  run.host.Type("ab").Close();
  EXPECT_EQ(RunProgram(*run.program), 0);
  EXPECT_EQ(run.screen().Mode(), 0);
  EXPECT_EQ(RowText(run.screen(), 3), ReportLine("STOP"));
  EXPECT_EQ(RowText(run.screen(), 5), "");
}

// The x stays unread because a redirected run ends without a key wait, so ScriptDone is false.
TEST(Stop, RedirectedRunAwaitsNoKey) {
  EditorRun run;
  run.host.console = false;
  run.TypeDirectory().CtrlC().Type("x");
  EXPECT_EQ(RunProgram(*run.program), 0);
  EXPECT_FALSE(run.host.ScriptDone());
  EXPECT_EQ(run.host.flushes, 0);
}

struct FatalCase {
  std::string name;
  std::function<std::string(const EditorRun&)> directory;
  std::string message;
};

TEST(Fatal, ReportAfterTheIntroThenStatusZero) {
  const std::vector<FatalCase> cases = {
      {"folder without the files", [](const EditorRun& r) { return r.folder.Directory() + "empty/"; },
       "File not found"},
      {"folder that does not exist", [](const EditorRun& r) { return r.folder.Directory() + "none/"; },
       "Path not found"},
      {"a file taken for a folder", [](const EditorRun& r) { return r.folder.Directory() + "HERSHEY.001/"; },
       "Path not found"},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool console : {true, false}) {
      SCOPED_TRACE(console);
      EditorRun run;
      // Gives the first case a folder that exists but holds no library files, which is what
      // separates "File not found" from "Path not found".
      std::filesystem::create_directory(run.folder.path() / "empty");
      run.host.console = console;
      run.host.Type(c.directory(run)).Enter();
      if (console) {
        // The script ends in the report's key wait: the report is on screen.
        EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
        EXPECT_EQ(run.screen().Mode(), 9);
        EXPECT_EQ(RowText(run.screen(), 22), ReportLine(c.message));
        EXPECT_EQ(RowText(run.screen(), 23), "");
        EXPECT_EQ(RowText(run.screen(), 24), kPrompt);
        // The answer was typed on row 23 and has scrolled up three rows to make room for the
        // report and its prompt. The inserted blank is the one that stands between the question
        // mark and the answer.
        EXPECT_EQ(RowText(run.screen(), 20), "?" + c.directory(run).insert(0, " "));
      } else {
        run.host.Type("x");
        EXPECT_EQ(RunProgram(*run.program), 0);
        EXPECT_FALSE(run.host.ScriptDone());
        EXPECT_EQ(run.screen().Mode(), 0);
      }
    }
  }
}

TEST(Fatal, KeyEndsTheReportWithStatusZero) {
  EditorRun run;
  run.host.Type(run.folder.Directory() + "none/").Enter().Type("x");
  EXPECT_EQ(RunProgram(*run.program), 0);
  EXPECT_TRUE(run.host.ScriptDone());
  EXPECT_EQ(run.host.flushes, 1);
  EXPECT_EQ(run.screen().Mode(), 0);
}

// With neither mode on offer the run ends before it asks for a directory, so none is typed. The
// first run has no key and halts in the report's wait, where the rows can be read; the second
// supplies the key and ends with status 0.
TEST(Fatal, NoGraphicsModeAtAll) {
  EditorRun run;
  run.host.offersMode2 = false;
  run.host.offersMode9 = false;
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  EXPECT_EQ(run.host.beeps, 1);
  EXPECT_EQ(RowText(run.screen(), 1), "Can't do graphics!");
  EXPECT_EQ(RowText(run.screen(), 2), "");
  EXPECT_EQ(RowText(run.screen(), 3), ReportLine("Illegal function call"));
  EXPECT_EQ(RowText(run.screen(), 5), kPrompt);

  EditorRun ended;
  ended.host.offersMode2 = false;
  ended.host.offersMode9 = false;
  ended.host.Type("x");
  EXPECT_EQ(RunProgram(*ended.program), 0);
  EXPECT_TRUE(ended.host.ScriptDone());
}

// Ctrl-C during the directory input is echoed as *Break* right behind the typed text, whereas
// closing the window at the same prompt gives the STOP report.
TEST(Break, CtrlCAtTheDirectoryPrompt) {
  EditorRun run;
  run.host.Type("ab").CtrlC();
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  EXPECT_EQ(RowText(run.screen(), 22), "? ab*Break*");
  EXPECT_EQ(RowText(run.screen(), 23), "");
  EXPECT_EQ(RowText(run.screen(), 24), kPrompt);

  for (const bool console : {true, false}) {
    SCOPED_TRACE(console);
    EditorRun ended;
    ended.host.console = console;
    ended.host.Type("ab").CtrlC().Type("x");
    EXPECT_EQ(RunProgram(*ended.program), 0);
    // A console run spends the x on the key wait; a redirected run leaves it in the script.
    EXPECT_EQ(ended.host.ScriptDone(), console);
    EXPECT_EQ(ended.screen().Mode(), 0);
  }
}

TEST(RunProgram, OnTheHeapFromAHost) {
  // Ctrl-C at the prompt, then the window closed during the key wait.
  MemoryHost host;
  host.CtrlC();
  // Lets the empty script act as a closed window, so the key wait ends the run instead of throwing
  // ScriptExhausted.
  host.closeWhenDone = true;
  EXPECT_EQ(RunProgram(host), 0);
}

}  // namespace
}  // namespace morvetha

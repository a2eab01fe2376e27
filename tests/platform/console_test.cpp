/*
 * Feeds scripted keys to AskText through a MemoryHost and checks the answer, the screen rows, the
 * cursor and the beeps. The script is queued before the call, because AskText returns only once a
 * line is accepted. A script that runs out throws ScriptExhausted, which some tests use to look at
 * the screen in the middle of a line.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory/memory_host.h"
#include "support/screen_text.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

using testing::RowText;

// A script in one string: '\r' is Enter, '\b' Backspace, '\x01' the F1 key
// (an extended key); every other byte is typed as it is.
void Script(MemoryHost& host, const std::string& keys) {
  for (char c : keys) {
    if (c == '\x01') {
      host.Press(MemoryHost::kF1);
    } else {
      // The cast keeps bytes above 127 from turning negative where char is signed.
      host.Char(static_cast<std::uint8_t>(c));
    }
  }
}

// Members are built in the order they are declared, and each one is built from the one before it,
// so this order must stay.
struct Console {
  MemoryHost host;
  Screen screen{host};
  Keyboard keyboard{screen};
};

struct AnswerCase {
  std::string keys;
  std::string answer;
  int redos;  // lines refused before the answer
};

TEST(AskText, TakesTheAnswerByTheRules) {
  // Blanks and tabs around an unquoted answer are dropped, while a quote at the start keeps them,
  // even without a closing quote. A comma outside quotes, or text after the closing quote, refuses
  // the line. The line is judged at Enter, so a comma removed with Backspace does no harm.
  const std::vector<AnswerCase> cases = {
      {"C:\\HERSHEY\\\r", "C:\\HERSHEY\\", 0},
      {"data/\r", "data/", 0},
      {"  \t abc  \r", "abc", 0},
      {"a b\tc\r", "a b\tc", 0},
      {"\r", "", 0},
      {"     \r", "", 0},
      {" \t \r", "", 0},
      {"\"  a b  \"\r", "  a b  ", 0},
      {"\"  a, b  \r", "  a, b  ", 0},
      {"  \"q\" \t \r", "q", 0},
      {"\"\"\r", "", 0},
      {"ab\"cd\"\r", "ab\"cd\"", 0},
      {"\"a,b\",\rok\r", "ok", 1},
      {"\"q\" x\rok\r", "ok", 1},
      {"a,b\rx\r", "x", 1},
      {",\r  ,  \r\"a,b\"\r", "a,b", 2},
      {"ab\b\bcd\r", "cd", 0},
      {"\b\bx\r", "x", 0},
      {"a,\bb\r", "ab", 0},
      {"a\x01" "b\x01\r", "ab", 0},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Console console;
    Script(console.host, c.keys);
    EXPECT_EQ(AskText(console.screen, console.keyboard), c.answer);
    // Proves that the answer came from the last Enter of the script and not from an earlier line.
    EXPECT_TRUE(console.host.ScriptDone());
    EXPECT_EQ(console.host.beeps, 0);
    int redos = 0;
    // Two refusals at the most fill few rows, so no message has scrolled away before the count.
    for (int row = 1; row <= Screen::kRows; ++row) redos += RowText(console.screen, row) == "Redo from start";
    EXPECT_EQ(redos, c.redos);
  }
}

TEST(AskText, PromptEchoAndLineEnd) {
  Console console;
  console.screen.SetTextCursor(5, 10);
  Script(console.host, "  C:\\DIR\\ \r");
  EXPECT_EQ(AskText(console.screen, console.keyboard), "C:\\DIR\\");
  // The screen keeps the leading blanks that the answer loses, and the prompt starts at the
  // cursor's column 10.
  EXPECT_EQ(RowText(console.screen, 5), std::string(9, ' ') + "?   C:\\DIR\\");
  EXPECT_EQ(console.screen.CursorRow(), 6);
  EXPECT_EQ(console.screen.CursorColumn(), 1);
}

TEST(AskText, RefusedLineLeavesAnEmptyRowThenRedoThenANewPrompt) {
  Console console;
  Script(console.host, "a,b\rxy");
  // Without a second Enter the wait for the next key throws, which leaves the new prompt as it
  // stands.
  EXPECT_THROW(AskText(console.screen, console.keyboard), ScriptExhausted);
  EXPECT_EQ(RowText(console.screen, 1), "? a,b");
  EXPECT_EQ(RowText(console.screen, 2), "");
  EXPECT_EQ(RowText(console.screen, 3), "Redo from start");
  EXPECT_EQ(RowText(console.screen, 4), "? xy");
  EXPECT_EQ(console.screen.CursorRow(), 4);
  EXPECT_EQ(console.screen.CursorColumn(), 5);
}

TEST(AskText, RetriesScrollTheRowsAbove) {
  Console console;
  console.screen.WriteText("above");
  console.screen.SetTextCursor(23, 1);
  Script(console.host, "a,b\rok\r");
  EXPECT_EQ(AskText(console.screen, console.keyboard), "ok");
  // Three line ends on row 24 moved everything up three rows.
  EXPECT_EQ(RowText(console.screen, 1), "");
  // Enter on row 23 only moves down to row 24. The line ends after the empty row, the redo text
  // and the accepted answer each scroll, taking this row from 23 to 20.
  EXPECT_EQ(RowText(console.screen, 20), "? a,b");
  EXPECT_EQ(RowText(console.screen, 21), "");
  EXPECT_EQ(RowText(console.screen, 22), "Redo from start");
  EXPECT_EQ(RowText(console.screen, 23), "? ok");
  EXPECT_EQ(RowText(console.screen, 24), "");
  EXPECT_EQ(console.screen.CursorRow(), 24);
}

TEST(AskText, BackspaceRemovesTheCharacterFromTheScreen) {
  Console console;
  Script(console.host, "abc\b");
  EXPECT_THROW(AskText(console.screen, console.keyboard), ScriptExhausted);
  EXPECT_EQ(RowText(console.screen, 1), "? ab");
  EXPECT_EQ(console.screen.CursorColumn(), 5);
}

TEST(AskText, BackspaceAcrossAWrappedLine) {
  // "? " and 78 characters fill row 1; the 79th begins row 2.
  Console console;
  // The first Backspace empties row 2; the second must step back to column 80 of row 1, where q
  // then lands.
  Script(console.host, std::string(79, 'x') + "\b\bq");
  EXPECT_THROW(AskText(console.screen, console.keyboard), ScriptExhausted);
  EXPECT_EQ(RowText(console.screen, 1), "? " + std::string(77, 'x') + "q");
  EXPECT_EQ(RowText(console.screen, 2), "");
}

TEST(AskText, LongLinesWrapAndScroll) {
  Console console;
  console.screen.SetTextCursor(23, 1);
  Script(console.host, std::string(100, 'y') + "\r");
  EXPECT_EQ(AskText(console.screen, console.keyboard), std::string(100, 'y'));
  // Wrapping from row 23 to row 24 does not scroll; the Enter on row 24 does, by one row.
  EXPECT_EQ(RowText(console.screen, 22), "? " + std::string(78, 'y'));
  EXPECT_EQ(RowText(console.screen, 23), std::string(22, 'y'));
}

TEST(AskText, At255CharactersEachFurtherOneIsRefusedWithABeep) {
  Console console;
  Script(console.host, std::string(255, 'x') + "yyy\r");
  EXPECT_EQ(AskText(console.screen, console.keyboard), std::string(255, 'x'));
  EXPECT_EQ(console.host.beeps, 3);

  Console edited;
  // The refused y was not stored, so Backspace removes the 255th x and makes room for z.
  Script(edited.host, std::string(255, 'x') + "y\bz\r");
  EXPECT_EQ(AskText(edited.screen, edited.keyboard), std::string(254, 'x') + "z");
  EXPECT_EQ(edited.host.beeps, 1);
}

TEST(AskText, CtrlCWritesBreakAfterTheTypedCharacters) {
  Console console;
  console.screen.SetTextCursor(23, 1);
  // The literal is split because c and d are hex digits and would otherwise extend the \x03
  // escape.
  Script(console.host, "ab\x03" "cd\r");
  EXPECT_THROW(AskText(console.screen, console.keyboard), BreakRequest);
  EXPECT_EQ(RowText(console.screen, 23), "? ab*Break*");
  EXPECT_EQ(console.screen.CursorRow(), 24);
  EXPECT_EQ(console.screen.CursorColumn(), 1);
}

TEST(AskText, SleepsInLongWaits) {
  Console console;
  console.host.Idle(10 * 60 * 1000);
  Script(console.host, "a\r");
  EXPECT_EQ(AskText(console.screen, console.keyboard), "a");
  // Ten minutes without a key take a handful of waits, not a busy loop.
  EXPECT_LE(console.host.waits, 20);
}

}  // namespace
}  // namespace morvetha

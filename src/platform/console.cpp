/*
 * Prompts for a line of text, echoes the typing and repeats until the line gives an acceptable
 * answer. AskText owns the buffer, ReadLine fills it and returns a view of it, and TakeAnswer
 * copies the answer out or refuses the line. That view must be used before the next ReadLine,
 * which writes from the buffer's start again.
 */
#include "platform/console.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/errors.h"

namespace morvetha {
namespace {

constexpr std::size_t kMaxLineLength = 255;
constexpr int kKeyWaitMs = 60'000;

constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The answer that a typed line gives, or nothing when the line must be
// typed again.
std::optional<std::string> TakeAnswer(std::string_view line) {
  while (!line.empty() && IsBlankOrTab(line.front())) line.remove_prefix(1);
  // Quotes keep commas and outer blanks: "a, b" gives a, b as one answer, while "a" b is refused
  // for the text after the closing quote.
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const std::size_t close = line.find('"');
    // With no closing quote the rest of the line is the answer, trailing blanks included.
    if (close == std::string_view::npos) return std::string(line);
    for (char c : line.substr(close + 1)) {
      if (!IsBlankOrTab(c)) return std::nullopt;
    }
    return std::string(line.substr(0, close));
  }
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  if (line.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(line);
}

// The cell before the cursor in reading order, where the last echoed
// character stands.
void StepCursorBack(Screen& screen) {
  int row = screen.CursorRow();
  int column = screen.CursorColumn() - 1;
  if (column < 1) {
    // No cell comes before the top left one, so the cursor stays there.
    if (row == 1) return;
    --row;
    column = Screen::kColumns;
  }
  screen.SetTextCursor(row, column);
}

// Reads one line, echoing it, until Enter.
std::string_view ReadLine(Screen& screen, Keyboard& keyboard,
                          std::array<char, kMaxLineLength>& line) {
  std::size_t length = 0;
  for (;;) {
    const KeyText key = keyboard.WaitKey(kKeyWaitMs);
    if (key.length != 1) continue;  // no key yet, or an extended key
    const std::uint8_t code = key.bytes[0];
    if (code == kEnter) return {line.data(), length};
    if (code == kCtrlC) {
      screen.WriteText("*Break*", true);
      throw BreakRequest{};
    }
    if (code == kBackspace) {
      if (length == 0) continue;
      --length;
      StepCursorBack(screen);
      // Writing the blank moves the cursor on, so its place is noted first and set again for the
      // next character.
      const int row = screen.CursorRow();
      const int column = screen.CursorColumn();
      screen.WriteText(" ");
      screen.SetTextCursor(row, column);
      continue;
    }
    // Tested after Enter, Ctrl-C and Backspace, so those still work on a full line.
    if (length == line.size()) {
      screen.host().Beep();
      continue;
    }
    line[length++] = static_cast<char>(code);
    screen.WriteText(std::string_view(&line[length - 1], 1));
  }
}

}  // namespace

std::string AskText(Screen& screen, Keyboard& keyboard) {
  std::array<char, kMaxLineLength> line{};
  for (;;) {
    screen.WriteText("? ");
    const std::string_view typed = ReadLine(screen, keyboard, line);
    screen.WriteText("", true);
    // Enter alone gives an empty string, which counts as an answer and ends the loop.
    if (std::optional<std::string> answer = TakeAnswer(typed)) return std::move(*answer);
    screen.WriteText("", true);
    screen.WriteText("Redo from start", true);
  }
}

}  // namespace morvetha

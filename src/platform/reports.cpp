#include "platform/reports.h"

#include <array>
#include <cstdint>

namespace morvetha {
namespace {

// The address shown in the reports' line: where the program ended, as the
// segment and offset of the PC's code.
constexpr std::uint16_t kReportSegment = 0x1A2B;
constexpr std::uint16_t kReportOffset = 0x03C4;

// A key wait long enough to leave the process asleep.
constexpr int kKeyWaitMs = 60'000;

// "XXXX:XXXX", upper-case hexadecimal.
std::array<char, 9> AddressText() {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 9> text{};
  for (int i = 0; i < 4; ++i) {
    text[static_cast<std::size_t>(i)] = kDigits[(kReportSegment >> (12 - 4 * i)) & 0xF];
    text[static_cast<std::size_t>(5 + i)] = kDigits[(kReportOffset >> (12 - 4 * i)) & 0xF];
  }
  text[4] = ':';
  return text;
}

void WriteReportLine(Screen& screen, std::string_view message) {
  const std::array<char, 9> address = AddressText();
  screen.WriteText(message);
  for (std::string_view piece : {" in ", "line ", "0", " of ", "module ", "MORVETHA", " at address "}) {
    screen.WriteText(piece);
  }
  screen.WriteText(std::string_view(address.data(), address.size()), true);
}

// On a console: the prompt, and one key taken without echo.
void AwaitReturnKey(Screen& screen, Keyboard& keyboard) {
  if (!screen.host().IsConsole()) return;
  screen.WriteText("", true);
  screen.WriteText("Hit any key to return to system");
  keyboard.Flush();
  while (keyboard.WaitKey(kKeyWaitMs).empty()) {
  }
  screen.WriteText("", true);
}

}  // namespace

void WriteFatalReport(Screen& screen, Keyboard& keyboard, std::string_view message) {
  screen.WriteText("", true);
  WriteReportLine(screen, message);
  AwaitReturnKey(screen, keyboard);
}

void WriteStopReport(Screen& screen, Keyboard& keyboard, bool awaitKey) {
  screen.WriteText("", true);
  screen.WriteText("", true);
  WriteReportLine(screen, "STOP");
  if (awaitKey) AwaitReturnKey(screen, keyboard);
}

void WriteBreakEnding(Screen& screen, Keyboard& keyboard) { AwaitReturnKey(screen, keyboard); }

}  // namespace morvetha

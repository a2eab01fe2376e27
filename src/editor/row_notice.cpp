#include "editor/row_notice.h"

namespace morvetha {
namespace {

constexpr int kNoticeRow = 25;
constexpr int kKeyWaitMs = 60'000;

}  // namespace

// The rest of the row is blanked so that no tail of what stood there (a
// prompt and a typed name) reads as part of the message; column 80 stays,
// since a character there would move the cursor on and scroll the screen.
void ShowRowNotice(Program& program, std::string_view message) {
  static constexpr std::string_view kBlankRow(
      "                                                                               ");
  static_assert(kBlankRow.size() == Screen::kColumns - 1);
  message = message.substr(0, kBlankRow.size());
  program.screen.host().Beep();
  program.screen.SetTextCursor(kNoticeRow, 1);
  program.screen.WriteText(message);
  program.screen.WriteText(kBlankRow.substr(message.size()), true);
  while (program.keyboard.WaitKey(kKeyWaitMs).empty()) {
  }
}

}  // namespace morvetha

#include "editor/save_dialogue.h"

#include <optional>
#include <string>
#include <string_view>

#include "display/stroke_offset.h"
#include "fontfile/font_file.h"
#include "fontfile/font_image.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/host_names.h"

namespace morvetha {
namespace {

constexpr int kNoticeRow = 25;
constexpr int kKeyWaitMs = 60'000;

// A save that cannot finish says why and holds the message until a key
// comes; the key does nothing else, and the session goes on unharmed.
// The rest of the row is blanked so that no tail of the prompt and the
// typed name reads as part of the message; column 80 stays, since a
// character there would move the cursor on and scroll the screen.
void ShowSaveFailure(Program& program, std::string_view message) {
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

}  // namespace

void SaveFontFile(Program& program) {
  Screen& screen = program.screen;
  screen.SetTextCursor(kNoticeRow, 1);
  screen.WriteText("Output file name");
  const std::string name = AskText(screen, program.keyboard);

  const Assignments& assignments = program.editor.AssignmentTable;
  const int codeCount = WritePointCountTable(assignments, program.symbols, program.font);
  screen.WriteText("Saving ");
  screen.WriteNumber(codeCount);
  screen.WriteText(" characters.", true);

  const std::optional<int> fillIndex =
      WritePointLists(assignments, program.symbols, program.points, codeCount, program.font,
                      [&screen](std::int32_t strokeOffset) { ShowStrokeOffset(screen, strokeOffset); });
  if (!fillIndex) {
    ShowSaveFailure(program, "Insufficient memory");
    return;
  }
  try {
    WriteFontFile(HostNameFromPc(name), program.font, *fillIndex);
  } catch (const PlatformError& failure) {
    ShowSaveFailure(program, failure.what());
  }
}

}  // namespace morvetha

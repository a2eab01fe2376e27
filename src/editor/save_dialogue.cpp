#include "editor/save_dialogue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "display/stroke_offset.h"
#include "editor/row_notice.h"
#include "fontfile/font_file.h"
#include "fontfile/font_image.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/host_names.h"

namespace morvetha {
namespace {

constexpr int kPromptRow = 25;

// The assignments a save has written: those of the codes it saved.
Assignments SavedPart(const Assignments& assignments, int codeCount) {
  Assignments saved{};
  std::copy_n(assignments.begin() + kFirstCode, codeCount, saved.begin() + kFirstCode);
  return saved;
}

}  // namespace

void SaveFontFile(Program& program) {
  Screen& screen = program.screen;
  screen.SetTextCursor(kPromptRow, 1);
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
    ShowRowNotice(program, "Insufficient memory");
    return;
  }
  try {
    WriteFontFile(HostNameFromPc(name), program.font, *fillIndex);
    program.editor.keptAssignments = SavedPart(assignments, codeCount);
  } catch (const PlatformError& failure) {
    ShowRowNotice(program, failure.what());
  }
}

}  // namespace morvetha

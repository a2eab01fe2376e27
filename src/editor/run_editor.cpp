/*
 * Starts the editor and then runs its main loop, one key per turn. Start-up reserves the font
 * image, sets up the screen, loads the symbol index from the directory typed at the intro, and
 * draws the first pages. Each turn places the cursor, waits for a key, lets ActOnKey change the
 * state and does the drawing its outcome names.
 */
#include <string>

#include "display/code_panel.h"
#include "display/redraw_screen.h"
#include "display/screen_setup.h"
#include "editor/intro_help.h"
#include "editor/key_actions.h"
#include "editor/key_reader.h"
#include "editor/program.h"
#include "editor/save_dialogue.h"
#include "fontfile/font_image.h"
#include "platform/host_names.h"
#include "symbols/symbol_library.h"

namespace morvetha {

void RunEditor(Program& program) {
  EditorState& editor = program.editor;
  ReserveFontImage(program.font);
  SetUpScreen(program.screen, program.display);
  {
    const std::string dataDirectory = HostNameFromPc(ShowIntro(program));
    LoadSymbolIndex(program.symbols, dataDirectory);
  }
  editor.CodePage = 1;
  editor.SymbolPage = 1;
  editor.CursorSlot = 1;
  ShowHelp(program);
  RedrawScreen(program.drawing, editor.CodePage, editor.SymbolPage, editor.AssignmentTable);

  for (;;) {
    BeginPass(editor);
    // ReadKey blinks its marker in the column the screen's cursor stands in, so the cursor must be
    // placed first.
    program.screen.SetTextCursor(editor.CursorRow, editor.CursorColumn);
    ReadKey(program);
    const KeyOutcome outcome = ActOnKey(editor, program.symbols.SymbolCount);
    switch (outcome.redraw) {
      case Redraw::Nothing:
        break;
      case Redraw::CodeSlot:
        // The slot comes from the outcome because CursorSlot has already moved on; CodeBase still
        // belongs to the page of the assigned slot.
        DrawCodeSlot(program.drawing, editor.CodeBase, outcome.slot, outcome.symbolNumber);
        break;
      case Redraw::CodePanel:
        RedrawCodePanel(program.drawing, editor.CodePage, editor.AssignmentTable);
        break;
      case Redraw::SaveAndScreen:
        SaveFontFile(program);
        // The help clears the whole screen, including the save's prompts, so both panels must be
        // drawn again after it.
        ShowHelp(program);
        RedrawScreen(program.drawing, editor.CodePage, editor.SymbolPage, editor.AssignmentTable);
        break;
      case Redraw::Screen:
        RedrawScreen(program.drawing, editor.CodePage, editor.SymbolPage, editor.AssignmentTable);
        break;
    }
  }
}

}  // namespace morvetha

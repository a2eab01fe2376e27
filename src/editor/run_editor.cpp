#include <string>

#include "display/code_panel.h"
#include "display/screen_setup.h"
#include "display/symbol_page.h"
#include "editor/intro_help.h"
#include "editor/key_actions.h"
#include "editor/key_reader.h"
#include "editor/program.h"
#include "fontfile/font_file.h"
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
  RedrawScreen(program, editor.CodePage, editor.SymbolPage);

  for (;;) {
    BeginPass(editor);
    program.screen.SetTextCursor(editor.CursorRow, editor.CursorColumn);
    ReadKey(program);
    const KeyOutcome outcome = ActOnKey(editor, program.symbols.SymbolCount);
    switch (outcome.redraw) {
      case Redraw::Nothing:
        break;
      case Redraw::CodeSlot:
        DrawCodeSlot(program, editor.CodeBase, outcome.slot, outcome.symbolNumber);
        break;
      case Redraw::CodePanel:
        RedrawCodePanel(program);
        break;
      case Redraw::SaveAndScreen:
        SaveFontFile(program);
        ShowHelp(program);
        RedrawScreen(program, editor.CodePage, editor.SymbolPage);
        break;
      case Redraw::Screen:
        RedrawScreen(program, editor.CodePage, editor.SymbolPage);
        break;
    }
  }
}

}  // namespace morvetha

#pragma once
// The program object: the emulated PC and every subsystem's state, owned
// together for one run.

#include "display/display_state.h"
#include "editor/editor_state.h"
#include "fontfile/font_image.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "symbols/symbol_library.h"

namespace morvetha {

struct Program {
  explicit Program(Host& host) : screen(host), keyboard(screen) {}

  Screen screen;
  Keyboard keyboard;
  SymbolLibrary symbols;
  PointBuffer points;
  DisplayState display;
  EditorState editor;
  FontImage font;
};

// Runs the editor until it ends: turns a PlatformError into the fatal
// error report and a StopRequest or an OutsideEnd into the stop report
// (every ending from outside passes one place in run_program.cpp), closes
// the files, restores the start-up mode and returns exit status 0. Any other exception
// (a test host running out of keys) passes through, leaving the program's
// state to be inspected.
int RunProgram(Program& program);
int RunProgram(Host& host);

// The editor's start-up and main loop; returns only by an exception.
void RunEditor(Program& program);

}  // namespace morvetha

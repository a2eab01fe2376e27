#pragma once
// The program object: the emulated PC and every subsystem's state, owned
// together for one run.
//
// The program's terms:
// - base space: the 640 x 200 grid, x right, y down, a text cell 8 x 8
//   units, in which every drawing position is given (names end in _base);
//   XScale and YScale turn it into the pixels of the mode in force (_px).
// - viewport: the rectangle of the screen that drawing is clipped to;
//   window: the coordinates laid over the viewport, y up.
// - drawing area: text rows 6 to 25, full width, as a viewport with a
//   window of one unit per pixel.
// - code page, slot: the ten character codes shown in the code panel at
//   the left, each in a slot with its label, number line and box.
// - symbol page, position: the ten library symbols shown at the right,
//   each at a position with its key label F1 to F10.
// - pass: one turn of the main loop, one key acted on; the save builds its
//   font image in two passes, the count table and then the point lists.
// - stroke offset: a symbol's byte offset in the stroke file, shown at row
//   1, column 70 after each symbol read.

#include "display/display_context.h"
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
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Screen screen;
  Keyboard keyboard;
  SymbolLibrary symbols;
  PointBuffer points;
  DisplayState display;
  EditorState editor;
  FontImage font;
  // What the display draws with: the members above.
  DisplayContext drawing{screen, display, symbols, points};
};

// Runs the editor until it ends: turns a PlatformError into the fatal
// error report and a StopRequest or an OutsideEnd into the stop report
// (every ending from outside passes one place in run_program.cpp), closes
// the files, restores the start-up mode and returns exit status 0. Any
// other exception (a test host running out of keys) passes through,
// leaving the program's state to be inspected.
int RunProgram(Program& program);
int RunProgram(Host& host);

// The editor's start-up and main loop; returns only by an exception.
void RunEditor(Program& program);

}  // namespace morvetha

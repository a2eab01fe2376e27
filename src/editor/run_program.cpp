#include <memory>
#include <new>

#include "editor/program.h"
#include "platform/errors.h"
#include "platform/reports.h"

namespace morvetha {
namespace {

// The mode the program found at start: the PC boots into text mode.
constexpr int kStartUpMode = 0;

// Runs the editor and writes the report of the way it ended. A window
// closed while a report awaits its key ends the report there.
void RunAndReport(Program& program) {
  Screen& screen = program.screen;
  Keyboard& keyboard = program.keyboard;
  try {
    try {
      RunEditor(program);
    } catch (const PlatformError& error) {
      WriteFatalReport(screen, keyboard, error.what());
    } catch (const std::bad_alloc&) {
      WriteFatalReport(screen, keyboard, "Out of memory");
    } catch (const StopRequest& stop) {
      (void)screen.SetScreenMode(0);
      screen.ClearScreen();
      WriteStopReport(screen, keyboard, stop.awaitKey);
    } catch (const BreakRequest&) {
      WriteBreakEnding(screen, keyboard);
    }
  } catch (const StopRequest&) {
  }
}

}  // namespace

int RunProgram(Program& program) {
  RunAndReport(program);
  if (program.symbols.strokeFile.IsOpen()) program.symbols.strokeFile.Close();
  (void)program.screen.SetScreenMode(kStartUpMode);
  return 0;
}

int RunProgram(Host& host) {
  // The program's tables are too large for the stack.
  const auto program = std::make_unique<Program>(host);
  return RunProgram(*program);
}

}  // namespace morvetha

#include <memory>
#include <new>

#include "editor/program.h"
#include "platform/errors.h"
#include "platform/reports.h"

namespace morvetha {
namespace {

// The mode the program found at start: the PC boots into text mode.
constexpr int kStartUpMode = 0;

// The stop report in text mode on a cleared screen.
void WriteStopScreen(Program& program, const StopRequest& stop) {
  (void)program.screen.SetScreenMode(0);
  program.screen.ClearScreen();
  WriteStopReport(program.screen, program.keyboard, stop.awaitKey);
}

// Runs the editor and writes the report of the way it ended.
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
    } catch (const OutsideEnd& end) {
      WriteStopScreen(program, end);
      throw;
    } catch (const StopRequest& stop) {
      WriteStopScreen(program, stop);
    } catch (const BreakRequest&) {
      WriteBreakEnding(screen, keyboard);
    }
  } catch (const OutsideEnd&) {
    // Ended from outside (the window closed, SIGTERM, SIGINT, SIGHUP),
    // whether in the editor or while a report awaited its key: every such
    // ending passes here once, after any save in progress has finished,
    // and nobody is there to answer. Work that must not be lost on the way
    // out is kept here.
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

#pragma once
// How the program ends: the fatal error report and the stop report.
//
// The fatal report is a line end, then "<message> in line 0 of module
// MORVETHA at address SSSS:OOOO" and a line end. The stop report is a line
// end more and the message "STOP". On a console (neither keyboard nor
// screen redirected) both then write a line end and "Hit any key to return
// to system", empty the keyboard, await one key unechoed and end the line.
// Closing files, restoring the start-up mode and the exit status 0 are the
// caller's part.

#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace morvetha {

void WriteFatalReport(Screen& screen, Keyboard& keyboard, std::string_view message);
void WriteStopReport(Screen& screen, Keyboard& keyboard, bool awaitKey);

// The ending after "*Break*": the key prompt of the fatal report alone.
void WriteBreakEnding(Screen& screen, Keyboard& keyboard);

}  // namespace morvetha

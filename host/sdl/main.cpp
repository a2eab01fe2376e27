// The editor in its window.
//
// The process ends with _exit once the program is done, without SDL_Quit:
// tearing SDL down under X11 now and then dies in Xlib's default error
// handler (a BadWindow from SDL's second connection), which would end the
// process with status 1 instead of the program's own 0. Nothing is left
// to tidy: the system closes the window and the connections.

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "editor/program.h"
#include "host/sdl/sdl_host.h"
#include "platform/errors.h"

[[noreturn]] static void EndProcess(int status) {
  std::fflush(nullptr);
  _exit(status);
}

int main() {
  try {
    morvetha::SdlHost host;
    EndProcess(morvetha::RunProgram(host));
  } catch (const std::exception& failure) {
    // No window to report in, or a fault of the program itself.
    std::fprintf(stderr, "MORVETHA: %s\n", failure.what());
    EndProcess(1);
  }
}

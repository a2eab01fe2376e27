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
#include <iostream>
#include <memory>

#include "editor/program.h"
#include "host/sdl/sdl_host.h"
#include "platform/errors.h"
#include "tools/command_line/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: morvetha [FILE]\n"
    "  Opens the font editor in a window. At the directory prompt type the folder\n"
    "  of HERSHEY.001 and HERSHEY.002 with its trailing slash, or press Enter for\n"
    "  the current folder. FILE, a saved font or a map of the font script, gives\n"
    "  the assignments to continue from.\n";

}  // namespace

[[noreturn]] static void EndProcess(int status) {
  std::fflush(nullptr);
  _exit(status);
}

int main(int argc, char** argv) {
  const morvetha::cli::Program program{"morvetha", kUsage, {}, 0, 1};
  morvetha::cli::ParsedLine line;
  if (const auto status = ParseCommandLine(program, morvetha::cli::Arguments(argc, argv), line, std::cout, std::cerr)) {
    return *status;
  }
  try {
    morvetha::SdlHost host;
    // The program's tables are too large for the stack.
    const auto editor = std::make_unique<morvetha::Program>(host);
    if (!line.operands.empty()) editor->continuedFile = line.operands[0];
    EndProcess(morvetha::RunProgram(*editor));
  } catch (const std::exception& failure) {
    // No window to report in, or a fault of the program itself.
    std::fprintf(stderr, "MORVETHA: %s\n", failure.what());
    EndProcess(1);
  }
}

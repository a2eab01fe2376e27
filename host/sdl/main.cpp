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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/program.h"
#include "host/sdl/sdl_host.h"
#include "platform/errors.h"

[[noreturn]] static void EndProcess(int status) {
  std::fflush(nullptr);
  _exit(status);
}

namespace {

constexpr const char* kUsage =
    "usage: morvetha [FILE]\n"
    "  Opens the font editor in a window. At the directory prompt type the folder\n"
    "  of HERSHEY.001 and HERSHEY.002 with its trailing slash. FILE, a saved font or\n"
    "  a map of the font script, gives the assignments to continue from.\n";

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> file;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::puts("morvetha " MORVETHA_VERSION);
      return 0;
    }
    if (argument.starts_with("-") && argument != "-") {
      std::fprintf(stderr, "morvetha: unknown option %s\n%s", argv[i], kUsage);
      return 2;
    }
    if (file) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    file = argv[i];
  }
  try {
    morvetha::SdlHost host;
    // The program's tables are too large for the stack.
    const auto program = std::make_unique<morvetha::Program>(host);
    program->continuedFile = file;
    EndProcess(morvetha::RunProgram(*program));
  } catch (const std::exception& failure) {
    // No window to report in, or a fault of the program itself.
    std::fprintf(stderr, "MORVETHA: %s\n", failure.what());
    EndProcess(1);
  }
}

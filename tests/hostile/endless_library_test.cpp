// Library files that never end, or would take long to: the editor still
// answers an end from outside at once, and refuses an index that is not a
// plain file. A regression would hang, so each case runs under an alarm.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "support/end_after.h"
#include "support/fixture_library.h"
#include "support/screen_text.h"

namespace morvetha::testing {
namespace {

namespace fs = std::filesystem;

// Ends the test program by SIGALRM unless the case is done in time.
class Deadline {
 public:
  Deadline() { ::alarm(60); }
  ~Deadline() { ::alarm(0); }
};

// Whether a row of the screen begins with `text`.
bool ShowsLine(const Screen& screen, const std::string& text) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (RowText(screen, row).rfind(text, 0) == 0) return true;
  }
  return false;
}

TEST(EndlessLibrary, HugeSparseIndexEndsAtAnEndFromOutside) {
  Deadline deadline;
  ScratchFolder folder;
  // 2 GB of NULs on no disk space: one field that takes seconds to read.
  WriteBytes(folder.path() / "HERSHEY.001", "");
  fs::resize_file(folder.path() / "HERSHEY.001", 2LL << 30);
  MemoryHost host;
  host.Type(folder.Directory()).Enter();
  const auto program = std::make_unique<Program>(host);
  EndAfter watch(100);

  // The script is used up: a key awaited now would throw.
  EXPECT_EQ(RunProgram(*program), 0);
  EXPECT_EQ(watch.Left(), -1);
  EXPECT_TRUE(ShowsLine(program->screen, "STOP in line 0 of module MORVETHA")) << RowText(program->screen, 3);
}

TEST(EndlessLibrary, IndexThatIsNotAPlainFileIsRefused) {
  Deadline deadline;
  ScratchFolder pipe;
  ASSERT_EQ(::mkfifo((pipe.path() / "HERSHEY.001").c_str(), 0600), 0);
  ScratchFolder device;
  fs::create_symlink("/dev/zero", device.path() / "HERSHEY.001");
  for (const ScratchFolder* folder : {&pipe, &device}) {
    MemoryHost host;
    host.Type(folder->Directory()).Enter();
    const auto program = std::make_unique<Program>(host);
    // The report awaits its key when the script is used up.
    EXPECT_THROW(RunProgram(*program), ScriptExhausted);
    EXPECT_TRUE(ShowsLine(program->screen, "Path/File access error in line 0 of module MORVETHA"))
        << folder->Directory();
  }
}

}  // namespace
}  // namespace morvetha::testing

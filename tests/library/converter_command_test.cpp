/*
 * Runs RunConverter inside the test with a table of command lines and compares the exit status and
 * the start of both output streams. Status 0 stands for help, version and a finished conversion, 2
 * for a faulty command line, 1 for a path that cannot be read or written. The rows share one
 * scratch folder, which holds a one-glyph font and an empty file.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "converter_command.h"
#include "support/fixture_library.h"

namespace morvetha::hershey {
namespace {

using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

TEST(ConverterCommand, AnswersEveryKindOfCommandLine) {
  ScratchFolder folder;
  const std::string font = (folder.path() / "a.jhf").string();
  const std::string dir = folder.path().string();
  const std::string missing = (folder.path() / "missing.svg").string();
  const std::string out = (folder.path() / "lib").string();
  WriteBytes(font, "  501  2JZRR\n");
  // A plain file given as the output folder makes the library impossible to write there.
  WriteBytes(folder.path() / "file", "");
  const std::string file = (folder.path() / "file").string();
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // the start of what is written
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "usage: morvetha-hershey [--compose LIST] OUTPUT_FOLDER SOURCE...\n", ""},
      {{"-h"}, 0, "usage: morvetha-hershey ", ""},
      {{"--version"}, 0, std::string("morvetha-hershey ") + MORVETHA_VERSION + "\n", ""},
      {{"--bogus", out, font}, 2, "", "unknown option --bogus\nusage: morvetha-hershey "},
      {{out}, 2, "", "usage: morvetha-hershey "},
      {{out, font, "--compose"}, 2, "", "--compose needs a file\nusage: "},
      {{out, dir}, 1, "", dir + ": cannot be read: Is a directory\n"},
      {{out, missing}, 1, "", missing + ": cannot be read: No such file or directory\n"},
      {{"--compose", dir, out, font}, 1, "", dir + ": cannot be read: Is a directory\n"},
      {{file, font}, 1, "", file + ": the library cannot be written there: "},
      {{out, font}, 0, "files read:         1\n", ""},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    // The views point into c.arguments, which outlives the call.
    const std::vector<std::string_view> arguments(c.arguments.begin(), c.arguments.end());
    std::ostringstream said, err;
    EXPECT_EQ(RunConverter(arguments, said, err), c.status);
    const std::string told = err.str();
    EXPECT_EQ(said.str().substr(0, c.out.size()), c.out);
    EXPECT_EQ(told.substr(0, c.err.size()), c.err);
    // A failed run reports one line only, without the usage text that follows a faulty command
    // line.
    if (c.status == 1) {
      EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    }
    // An empty prefix matches whatever was written, so silence on the error stream needs its own
    // check.
    if (c.err.empty()) {
      EXPECT_EQ(told, "");
    }
  }
}

}  // namespace
}  // namespace morvetha::hershey

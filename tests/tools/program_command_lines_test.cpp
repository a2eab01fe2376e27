// Every program's command line as a user meets it: --help, -h and
// --version, an unknown option, and a missing file or a folder where a file
// belongs, which give one line naming the path and the system's reason.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "font_bytes.h"
#include "support/fixture_library.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

// What one run leaves behind. The status is the program's exit code, or -1 when the shell itself
// did not exit normally; the cases expect 0, 1 or 2, so -1 fails whichever case meets it.
struct Outcome {
  int status = -1;
  std::string out, err;
};

struct Case {
  const char* name;
  const char* program;
  std::string arguments;  // DIR: a folder holding FONT (a good font), MAP, LIB/ (a library), BAD/ (a broken one)
  int status;
  std::string err;        // the whole of standard error; "usage:" for the usage after one line
  std::string outStart;   // how standard output begins
};

// Puts the folder's path in place of each DIR. The search goes on behind the inserted path, so a
// path that itself contains "DIR" is not filled again and the loop ends: with "/tmp/x", "DIR/none"
// becomes "/tmp/x/none" and the search resumes at index 6.
std::string Filled(std::string text, const std::string& dir) {
  for (std::size_t at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at + dir.size())) {
    text.replace(at, 3, dir);
  }
  return text;
}

class ProgramCommandLine : public ::testing::TestWithParam<Case> {
 protected:
  // GoogleTest builds a new fixture for each case, so what one program writes into the folder is
  // not there for the next.
  void SetUp() override {
    WriteBytes(folder.path() / "FONT", testing::FontFile(testing::FontWords({{{0, 0}, {4, 0}}})));
    WriteBytes(folder.path() / "MAP", "33 1\n");
    std::filesystem::create_directory(folder.path() / "LIB");
    morvetha::testing::WriteLibrary(folder.path() / "LIB", {{{0, 0}, {3, 3}}});
    std::filesystem::create_directory(folder.path() / "BAD");
    WriteBytes(folder.path() / "BAD" / "HERSHEY.001", "1 0 1\r\n\r\n");
    WriteBytes(folder.path() / "BAD" / "HERSHEY.002", "");
  }

  // Runs the program from inside the folder, so that relative operands such as FONT or LIB name
  // the files SetUp wrote. The arguments stay unquoted for the shell to split into words, while
  // the folder's path is in single quotes and must hold none itself. DISPLAY is unset so that no
  // run depends on an X display.
  Outcome Start(const std::string& program, const std::string& arguments) {
    const auto out = folder.path() / "stdout";
    const auto err = folder.path() / "stderr";
    const std::string command = "cd '" + folder.path().string() + "' && env -u DISPLAY " + program + ' ' +
                                arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
  }

  ScratchFolder folder;
};

// A name that matches none of the first three falls through to the font script, so a program added
// to kPrograms needs its own line here.
std::string ProgramPath(const std::string& name) {
  if (name == "morvetha") return MORVETHA_EDITOR;
  if (name == "morvetha-catalogue") return MORVETHA_CATALOGUE;
  if (name == "morvetha-fontcheck") return MORVETHA_FONTCHECK;
  return MORVETHA_FONTSCRIPT;
}

TEST_P(ProgramCommandLine, ExitsAndSaysWhatIsWrong) {
  const Case& c = GetParam();
  const std::string dir = folder.path().string();
  const Outcome run = Start(ProgramPath(c.program), Filled(c.arguments, dir));
  EXPECT_EQ(run.status, c.status) << run.err;
  const std::string err = Filled(c.err, dir);
  // The place is looked up after the filling, because a path in front would shift it. For the
  // editor's unknown option it is 33: those 33 characters must match exactly, and what follows
  // need only begin with "usage: morvetha ". An expected text of just "usage:" gives 0, so the
  // usage must come first.
  const std::size_t usage = err.find("usage:");
  if (usage == std::string::npos) {
    EXPECT_EQ(run.err, err);
  } else {
    EXPECT_EQ(run.err.substr(0, usage), err.substr(0, usage));
    EXPECT_EQ(run.err.substr(usage).rfind(std::string("usage: ") + c.program + ' ', 0), 0u) << run.err;
  }
  // A search from the back that may start only at 0 is a test for a prefix. An empty outStart
  // passes with whatever was printed.
  EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
}

const char* const kPrograms[] = {"morvetha", "morvetha-catalogue", "morvetha-fontcheck", "morvetha-fontscript"};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const char* program : kPrograms) {
    const std::string usage = std::string("usage: ") + program + ' ';
    cases.push_back({"help", program, "--help", 0, "", usage});
    cases.push_back({"h", program, "-h FONT", 0, "", usage});
    cases.push_back({"version", program, "--version", 0, "", std::string(program) + " " MORVETHA_VERSION "\n"});
    cases.push_back({"unknown_option", program, "--bogus", 2, std::string(program) + ": unknown option --bogus\nusage:", ""});
  }
  // The editor takes one file to continue from, and no more.
  cases.push_back({"extra_operand", "morvetha", "FONT MAP", 2, "usage:", ""});
  const std::string noSuchFile = ": cannot be read: No such file or directory\n";
  // Status 1 stands for a file or folder that fails, 2 for a command line that is refused. Where
  // outStart is "FONT: ", the font's own report must be printed although a later step fails.
  for (const Case& c : std::initializer_list<Case>{
           {"missing_font", "morvetha-fontcheck", "DIR/none", 1, "DIR/none" + noSuchFile, ""},
           {"folder_as_font", "morvetha-fontcheck", "DIR", 1, "DIR: cannot be read: Is a directory\n", ""},
           {"folder_as_preview", "morvetha-fontcheck", "FONT --svg DIR", 1, "DIR: cannot be written: Is a directory\n",
            "FONT: "},
           {"folder_as_png", "morvetha-fontcheck", "FONT --png LIB", 1, "LIB: cannot be written: Is a directory\n",
            "FONT: "},
           {"svg_font_in_no_folder", "morvetha-fontcheck", "FONT --svg-font none/f.svg", 1,
            "none/f.svg: cannot be written: No such file or directory\n", "FONT: "},
           {"missing_library", "morvetha-fontcheck", "FONT --library none", 1, "none/HERSHEY.001" + noSuchFile, "FONT: "},
           {"broken_library", "morvetha-fontcheck", "FONT --library BAD", 1,
            "BAD/HERSHEY.001: Input past end of file\n", "FONT: "},
           {"missing_library", "morvetha-catalogue", "none pages", 1, "none/HERSHEY.001" + noSuchFile, ""},
           {"broken_library", "morvetha-catalogue", "BAD pages", 1, "BAD/HERSHEY.001: Input past end of file\n", ""},
           {"output_in_no_folder", "morvetha-catalogue", "LIB none/pages", 1,
            "none/pages: cannot be made: No such file or directory\n", ""},
           {"file_as_output", "morvetha-catalogue", "LIB FONT", 1, "FONT: cannot be made: Not a directory\n", ""},
           {"bad_count", "morvetha-catalogue", "LIB pages --rows 0", 2,
            "--rows needs a number from 1 to 100, not \"0\"\nusage:", ""},
           {"missing_map", "morvetha-fontscript", "none LIB OUT", 1, "none" + noSuchFile, ""},
           {"folder_as_map", "morvetha-fontscript", "LIB LIB OUT", 1, "LIB: cannot be read: Is a directory\n", ""},
       }) {
    Case named = c;
    // The font script names no program in front of its messages.
    const bool named_by_program = std::string(c.program) != "morvetha-fontscript";
    // Gives "morvetha-fontcheck: none/HERSHEY.001: cannot be read..." but plain "none: cannot be
    // read..." for the font script. The unknown option cases above bypass this, as their text
    // already has the name for all four programs.
    named.err = (named_by_program ? std::string(c.program) + ": " : "") + c.err;
    cases.push_back(named);
  }
  return cases;
}

// GoogleTest wants unique names of letters, digits and underscores. The program's name keeps the
// two missing_library cases apart, and its hyphens have to be replaced.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramCommandLine, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = std::string(info.param.program) + "_" + info.param.name;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace morvetha::tools

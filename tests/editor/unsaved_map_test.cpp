// The unsaved assignments kept as a map when the editor is ended from
// outside, and nothing kept by any other ending or when nothing is unsaved.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/unsaved_map.h"
#include "fontfile/font_map.h"
#include "program_support.h"

namespace morvetha {
namespace {

using testing::EditorRun;

// The maps of unsaved work in `folder`.
std::vector<std::filesystem::path> UnsavedMaps(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> maps;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The rest of the name holds the time of the run, so maps are recognized by their prefix.
    if (entry.path().filename().string().starts_with("morvetha-unsaved-")) maps.push_back(entry.path());
  }
  return maps;
}

// A session and whether its ending must leave a map behind. The keys receive the work folder's
// path because that folder is created anew for each case.
struct EndingCase {
  const char* name;
  std::string continued;                                      // a map to start from, "" for none
  std::function<void(MemoryHost&, const std::string&)> keys;  // after the directory; saves into the folder given
  bool kept;
};

TEST(UnsavedMap, KeptOnlyWhenEndedFromOutsideWithWorkNoFileHolds) {
  using H = MemoryHost;
  // Being constexpr, these can be used in the lambdas below without a capture.
  constexpr std::uint8_t kF2 = H::kF1 + 1, kF3 = H::kF1 + 2;
  // Two conditions must meet for a map: the window is closed before any Ctrl-C, and some
  // assignment is in no file. A save writes codes from 33 up to the first gap, so after Right and
  // F1 the symbol at 34 lies past the empty 33 and still counts as unsaved. A map the session
  // started from counts as a file: "33 2" left alone keeps nothing, but F3 on code 33 changes it
  // to 3 and does.
  const std::vector<EndingCase> cases = {
      {"closed after an assignment", "", [](H& h, const std::string&) { h.Press(H::kF1).Close(); }, true},
      {"closed while the save asks for the name", "",
       [](H& h, const std::string&) { h.Press(H::kF1).Press(H::kAltS).Type("half").Close(); }, true},
      {"closed after a save that failed", "",
       [](H& h, const std::string& w) {
         h.Press(H::kF1).Press(H::kAltS).Type(w + "none/x.fnt").Enter().Type("x").Close();
       },
       true},
      {"closed after one more assignment than the save wrote", "",
       [](H& h, const std::string& w) { h.Press(H::kF1).Press(H::kAltS).Type(w + "a.fnt").Enter().Press(kF2).Close(); },
       true},
      {"closed with an assignment past the gap the save stopped at", "",
       [](H& h, const std::string& w) {
         h.Press(H::kRight).Press(H::kF1).Press(H::kAltS).Type(w + "a.fnt").Enter().Close();
       },
       true},
      {"closed after a change to the map it started from", "33 2\n",
       [](H& h, const std::string&) { h.Press(kF3).Close(); }, true},
      {"closed after a save of every assignment", "",
       [](H& h, const std::string& w) { h.Press(H::kF1).Press(kF2).Press(H::kAltS).Type(w + "a.fnt").Enter().Close(); },
       false},
      {"closed with nothing assigned", "", [](H& h, const std::string&) { h.Press(H::kDown).Close(); }, false},
      {"closed with the map it started from unchanged", "33 2\n",
       [](H& h, const std::string&) { h.Press(H::kDown).Close(); }, false},
      {"closed at the directory prompt", "", [](H& h, const std::string&) { h.Close(); }, false},
      {"Ctrl-C", "", [](H& h, const std::string&) { h.Press(H::kF1).CtrlC().Type("x"); }, false},
      {"closed while the stop report awaits its key", "",
       [](H& h, const std::string&) { h.Press(H::kF1).CtrlC().Close(); }, false},
      {"Ctrl-C while the save asks for the name", "",
       [](H& h, const std::string&) { h.Press(H::kF1).Press(H::kAltS).CtrlC().Type("x"); }, false},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    // A folder apart from the library's, so the search for maps sees just what this session wrote.
    const testing::ScratchFolder work;
    run.program->workFolder = work.Directory();
    if (!c.continued.empty()) {
      testing::WriteBytes(run.folder.path() / "start.map", c.continued);
      run.program->continuedFile = run.folder.Directory() + "start.map";
    }
    // This case must close while the directory is still being asked for, and it is picked out by
    // its name, so the two texts have to stay equal. The std::string makes the comparison one of
    // contents instead of pointers.
    if (std::string(c.name) != "closed at the directory prompt") run.TypeDirectory();
    c.keys(run.host, work.Directory());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(*run.program), 0);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(run.host.ScriptDone());

    const std::vector<std::filesystem::path> maps = UnsavedMaps(work.path());
    std::filesystem::remove(work.path() / "a.fnt");
    // An ending that keeps nothing must also be silent on the error stream.
    if (!c.kept) {
      EXPECT_TRUE(maps.empty());
      EXPECT_EQ(told, "");
      continue;
    }
    // Has to be an ASSERT, since the lines below read maps[0].
    ASSERT_EQ(maps.size(), 1u);
    const FontMap map = ParseFontMap(testing::ReadBytes(maps[0]));
    EXPECT_TRUE(map.problems.empty());
    // Compares the whole table, so assignments beyond a gap must be in the map even though a font
    // save stops there.
    EXPECT_EQ(map.AssignmentTable, run.program->editor.AssignmentTable);
    EXPECT_NE(told.find("kept in " + maps[0].string()), std::string::npos) << told;
  }
}

TEST(UnsavedMap, TheNameReplacesNoFile) {
  const testing::ScratchFolder folder;
  // The braces zero the fields not set below, which gives the 00 seconds in the name. tm_year
  // counts from 1900 and tm_mon from 0, so month 11 appears as 12.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 24;
  when.tm_hour = 8;
  when.tm_min = 15;
  const std::string first = folder.Directory() + "morvetha-unsaved-20261224-081500.map";
  EXPECT_EQ(FreeUnsavedMapName(folder.Directory(), when), first);
  testing::WriteBytes(first, "");
  EXPECT_EQ(FreeUnsavedMapName(folder.Directory(), when),
            folder.Directory() + "morvetha-unsaved-20261224-081500-2.map");
  // A folder takes up a name just as a file does, so the counter goes on to 3.
  std::filesystem::create_directory(folder.Directory() + "morvetha-unsaved-20261224-081500-2.map");
  EXPECT_EQ(FreeUnsavedMapName(folder.Directory(), when),
            folder.Directory() + "morvetha-unsaved-20261224-081500-3.map");
}

// Failure to write the map must not stop the shutdown: the loss is reported on the error stream,
// and the run still returns 0 in text mode.
TEST(UnsavedMap, AFolderThatTakesNoFileIsToldAndTheEndGoesOn) {
  EditorRun run;
  run.program->workFolder = run.folder.Directory() + "missing/";
  run.TypeDirectory().Press(MemoryHost::kF1).Close();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunProgram(*run.program), 0);
  const std::string told = ::testing::internal::GetCapturedStderr();
  // The expected text breaks off after the prefix because the time that follows differs from run
  // to run.
  EXPECT_NE(told.find("the unsaved assignments are lost: " + run.folder.Directory() + "missing/morvetha-unsaved-"),
            std::string::npos)
      << told;
  EXPECT_EQ(run.screen().Mode(), 0);
}

}  // namespace
}  // namespace morvetha

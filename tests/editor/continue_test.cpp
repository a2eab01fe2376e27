// The editor started with a saved font or a map: the assignments set
// before the first redraw, and the notice for what it could not take.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_support.h"
#include "support/font_file_bytes.h"

namespace morvetha {
namespace {

using testing::EditorRun;
using testing::RowText;

// The small library's symbol n is the stroke (-4, -4) to (4, n mod 8), so
// 1, 9, 17 and 25 have the same pairs.
std::vector<std::int16_t> SymbolWords(int n) { return {-4, -4, 4, static_cast<std::int16_t>(n % 8)}; }

// The font file of codes from 33 on with these pair lists.
std::string FontOf(const std::vector<std::vector<std::int16_t>>& codes) {
  std::vector<std::int16_t> words = {static_cast<std::int16_t>(codes.size())};
  for (const auto& pairs : codes) words.push_back(static_cast<std::int16_t>(pairs.size() / 2));
  for (const auto& pairs : codes) words.insert(words.end(), pairs.begin(), pairs.end());
  words.push_back(0);
  return testing::FontFileBytes(words);
}

Assignments AssignmentsOf(const std::vector<std::pair<int, int>>& pairs) {
  Assignments table{};
  for (auto [code, symbol] : pairs) table[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(symbol);
  return table;
}

// Starts the run on `file` in the run's folder, holding `content`.
void StartWith(EditorRun& run, const std::string& name, const std::string& content) {
  testing::WriteBytes(run.folder.path() / name, content);
  run.program->continuedFile = run.folder.Directory() + name;
  run.TypeDirectory();
}

TEST(Continue, AFontOrAMapShowsItsAssignmentsOnTheFirstRedraw) {
  const struct {
    const char* name;
    std::string file;
    std::string content;
  } cases[] = {
      // Code 34's pairs are symbols 1, 9, 17 and 25: the lowest is taken.
      {"a font", "old.fnt", FontOf({SymbolWords(2), SymbolWords(9), SymbolWords(3)})},
      {"a map", "old.map", "# a map\n33 2\n'\"' 1\n35 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    StartWith(run, c.file, c.content);
    EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
    EXPECT_EQ(run.program->editor.AssignmentTable, AssignmentsOf({{33, 2}, {34, 1}, {35, 3}}));
    EXPECT_EQ(run.program->editor.keptAssignments, run.program->editor.AssignmentTable);
    EXPECT_EQ(run.host.beeps, 0);
    // The help lines, then the code panel's number lines of codes 33 and 34.
    EXPECT_EQ(RowText(run.screen(), 5, 1, 8), " 33  (!)");
    EXPECT_EQ(RowText(run.screen(), 6, 1, 8), "[ 2 ]");
    EXPECT_EQ(RowText(run.screen(), 6, 18, 24), "[ 1 ]");
  }
}

TEST(Continue, WhatIsLeftOutIsToldOnRow25UntilAKey) {
  std::vector<std::vector<std::int16_t>> manyStrange;
  for (std::int16_t k = 0; k < 60; ++k) manyStrange.push_back({k, k});
  // As many codes as row 25 holds.
  const std::string longCodeList = "No symbol of the library for codes: 33 34 35 36 37 38 39 40 41 42 43 44 45 ...";
  const struct {
    const char* name;
    std::string file;  // in the run's folder; "" for the folder itself
    std::string content;
    std::string notice;  // after the folder's path
    Assignments assignments;
  } cases[] = {
      {"a code no symbol matches", "a.fnt", FontOf({SymbolWords(2), {7, 7}, SymbolWords(3)}),
       "No symbol of the library for codes: 34", AssignmentsOf({{33, 2}, {35, 3}})},
      {"codes past a symbol that matches nothing", "b.fnt", FontOf(manyStrange), longCodeList, {}},
      {"map lines past the library", "c.map", "33 2\n34 26\n35 30000\n36 4\n",
       "Symbols outside the library, codes left empty: 34 35", AssignmentsOf({{33, 2}, {36, 4}})},
      {"a missing file", "", "", "File not found: FOLDER/none.fnt", {}},
      {"a folder", "", "", "Path/File access error: FOLDER/", {}},
      {"a font cut short", "d.fnt", FontOf({SymbolWords(2)}).substr(0, 12), "Not a whole font file: FOLDER/d.fnt", {}},
      {"a file larger than any font or map",
       "big.map",
       std::string((1 << 20) + 1, '#'),
       "File too large: FOLDER/big.map",
       {}},
      {"a bad map line takes nothing",
       "e.map",
       "33 2\n34 x\n",
       "Map line 2: expected a symbol number after the code, found \"x\"",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    const std::string folder = run.folder.path().string();
    if (!c.file.empty()) {
      StartWith(run, c.file, c.content);
    } else {
      run.program->continuedFile = std::string(c.name) == "a folder" ? folder + "/" : folder + "/none.fnt";
      run.TypeDirectory();
    }
    // The script ends where the notice awaits its key.
    EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
    std::string notice = c.notice;
    if (const std::size_t at = notice.find("FOLDER"); at != std::string::npos) notice.replace(at, 6, folder);
    EXPECT_EQ(RowText(run.screen(), 25), notice.substr(0, 79));
    EXPECT_EQ(run.host.beeps, 1);
    EXPECT_EQ(run.program->editor.AssignmentTable, c.assignments);
  }
}

TEST(Continue, TheKeyAfterTheNoticeDoesNothingButGoOn) {
  EditorRun run;
  StartWith(run, "a.fnt", FontOf({SymbolWords(2), {7, 7}}));
  run.host.Type("A").Press(MemoryHost::kF1);
  EXPECT_THROW(RunProgram(*run.program), ScriptExhausted);
  // "A" would act as F7; only F1 acts, on code 33.
  EXPECT_EQ(run.program->editor.AssignmentTable, AssignmentsOf({{33, 1}}));
  EXPECT_EQ(RowText(run.screen(), 1, 1, 62), "Use arrow keys to move cursor to the ascii code to be defined.");
  EXPECT_EQ(RowText(run.screen(), 25), "");
}

}  // namespace
}  // namespace morvetha

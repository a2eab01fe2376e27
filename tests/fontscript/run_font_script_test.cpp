// The font script's command line: what it writes, what it says, and that a
// failure leaves the output as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_library.h"
#include "tools/fontscript/run_font_script.h"

namespace morvetha::testing {
namespace {

// 1: three points, 2: two points, 3: more pairs than the point buffer
// holds, 4: 100 points.
std::vector<Pairs> Library() {
  Pairs tooMany(501, {1, 1});
  Pairs hundred(100, {2, -2});
  return {{{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}, tooMany, hundred};
}

constexpr const char* kOldFont = "an older font, kept whole on a failure";

// The map and the output live in `work`, the library in a folder of its own, so a test can count
// what a run leaves beside the output.
class FontScriptRun : public ::testing::Test {
 protected:
  void SetUp() override { WriteLibrary(library.path(), Library()); }

  // Each call writes the same `font.map`, so a second call in one test replaces the first map.
  std::string Map(const std::string& text) {
    const std::filesystem::path path = work.path() / "font.map";
    WriteBytes(path, text);
    return path.string();
  }

  int Run(const std::vector<std::string>& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    // Cleared so that after several runs in one test the streams hold the last run's text alone.
    out.str("");
    err.str("");
    return RunFontScript(views, out, err);
  }

  ScratchFolder library;
  ScratchFolder work;
  // Must stay below `work`: members are built in order of declaration, and this one asks `work`
  // for its path.
  std::string font = (work.path() / "FONT.FNT").string();
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(FontScriptRun, WritesTheFontAndSaysWhatItWrote) {
  const std::string map = Map("'!' 1\n34 2\n");
  ASSERT_EQ(Run({map, library.Directory(), font}), 0);
  // The header, the count words 2, 3, 2, five pairs and the word after them.
  EXPECT_EQ(std::filesystem::file_size(font), 7u + 2u * 14u);
  EXPECT_EQ(out.str(), font + ": 2 codes (33 to 34), 35 bytes\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(FontScriptRun, TakesTheLibraryFolderWithOrWithoutItsSlash) {
  const std::string map = Map("33 1\n34 2\n");
  ASSERT_EQ(Run({map, library.Directory(), font}), 0);
  const std::string withSlash = ReadBytes(font);
  ASSERT_EQ(Run({map, library.path().string(), font}), 0);
  EXPECT_EQ(ReadBytes(font), withSlash);
}

// Having no points and having no symbol differ. Codes 34 and 35 name symbols that give no points,
// so they are saved with a count of 0 and the font goes on. Code 36 names none, so the font ends
// at 35, and 37 and 41 are lost. That leaves four count words, six pair words and one more: 7 + 2
// * 11 = 29 bytes. The run still ends with 0.
TEST_F(FontScriptRun, WarnsOfWhatTheFontCannotHold) {
  const std::string map = Map(
      "33 1\n"
      "34 3     # too many points\n"
      "35 9     # past the last record\n"
      "# 36 has none\n"
      "37 2\n"
      "40 0     # no symbol: no warning\n"
      "41 1\n");
  ASSERT_EQ(Run({map, library.Directory(), font}), 0);
  EXPECT_EQ(err.str(),
            map + ":2: warning: code 34: symbol 3 has more than 500 points: saved with no points\n" +
            map + ":3: warning: code 35: symbol 9 is past the library's last record (4): saved with no points\n" +
            map + ":5: warning: code 37 is not saved: code 36 has no symbol, and the font ends before it\n" +
            map + ":7: warning: code 41 is not saved: code 36 has no symbol, and the font ends before it\n");
  // Counts 3, 0, 0 and symbol 1's three pairs.
  EXPECT_EQ(out.str(), font + ": 3 codes (33 to 35), " + std::to_string(7 + 2 * (4 + 6 + 1)) + " bytes\n");
}

TEST_F(FontScriptRun, AMapWithoutCode33WritesAnEmptyFont) {
  ASSERT_EQ(Run({Map("# nothing yet\n"), library.Directory(), font}), 0);
  // The length 11 is given because the literal holds zero bytes; without it the string would end
  // after FD. The length field, low byte first, is 4: the code count 0 and the word after the
  // pairs.
  EXPECT_EQ(ReadBytes(font), std::string("\xFD\x00\x20\x00\x00\x04\x00\x00\x00\x00\x00", 11));
  EXPECT_EQ(out.str(), font + ": 0 codes, 11 bytes\n");
}

TEST_F(FontScriptRun, ReportsEachBadLineAndWritesNothing) {
  const std::string map = Map("33 1\n34 x\n\n300 2\n'A' 1 1\n");
  ASSERT_EQ(Run({map, library.Directory(), font}), 1);
  EXPECT_EQ(err.str(), map + ":2: expected a symbol number after the code, found \"x\"\n" +
                       map + ":4: code 300 is outside 33 to 247\n" +
                       map + ":5: unexpected text after the symbol number: \"1\"\n" +
                       map + ": 3 bad lines; " + font + " not written\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(font));
}

TEST_F(FontScriptRun, ABrokenIndexFileIsNamed) {
  WriteBytes(library.path() / "HERSHEY.001", "1 0 1\r\n\r\n");
  EXPECT_EQ(Run({Map("33 1\n"), library.Directory(), font}), 1);
  EXPECT_EQ(err.str(), library.Directory() + "HERSHEY.001: Input past end of file; " + font + " not written\n");
}

TEST_F(FontScriptRun, WarnsThatAFontOfNoCodeHoldsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"# nothing yet\n", "the font holds nothing: the map gives no code a symbol"},
      {"'!' 0\n34 1\n", "the font holds nothing: code 33 (!) has no symbol, and a font ends at the first code "
                        "without one"},
  };
  for (const auto& [text, warning] : cases) {
    const std::string map = Map(text);
    ASSERT_EQ(Run({map, library.Directory(), font}), 0) << text;
    // Searched for rather than compared whole, so other warnings of the same run may stand beside
    // it.
    EXPECT_NE(err.str().find(map + ": warning: " + warning + "\n"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), font + ": 0 codes, 11 bytes\n");
  }
}

// Every way the tool can fail leaves an existing output file as it was.
struct FailureCase {
  const char* label;
  std::string map;       // the map's text; empty: no map file at all
  bool libraryMissing;   // the library folder named does not exist
  bool outputMissing;    // the output's folder does not exist
  std::string message;   // with MAP, LIB and OUT for the paths
};

// gtest finds this by argument-dependent lookup and shows the label when a case fails, in place of
// the struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

// `MAP: 1 bad line; OUT not written` becomes the same text with the two real paths. The search
// goes on behind each inserted value, so a path that itself holds the name is not replaced over
// and over.
std::string Filled(std::string text, const std::string& map, const std::string& library, const std::string& out) {
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"MAP", map}, {"LIB", library}, {"OUT", out}}) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
      text.replace(at, name.size(), value);
    }
  }
  return text;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in ::testing::Test a
// second time beside the one from FontScriptRun.
class FontScriptFailure : public FontScriptRun, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FontScriptFailure, SaysWhyAndKeepsTheOldFile) {
  const FailureCase& c = GetParam();
  const std::string map = c.map.empty() ? (work.path() / "none.map").string() : Map(c.map);
  const std::string folder = c.libraryMissing ? (library.path() / "none").string() : library.path().string();
  const std::string output = c.outputMissing ? (work.path() / "none" / "FONT.FNT").string() : font;
  WriteBytes(font, kOldFont);

  EXPECT_EQ(Run({map, folder, output}), 1);
  EXPECT_EQ(err.str(), Filled(c.message, map, folder, output));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(ReadBytes(font), kOldFont);
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(work.path())) left.push_back(entry.path().filename());
  // FONT.FNT alone where no map was written, FONT.FNT and font.map otherwise.
  EXPECT_EQ(left.size(), c.map.empty() ? 1u : 2u) << "a temporary file was left behind";
}

// With symbol 4 this asks for 215 * 100 pairs, which is 43,000 words or 86,000 bytes, beyond what
// a two-byte length can state.
std::string EveryCodeWith(int symbol) {
  std::string map;
  for (int code = 33; code <= 247; ++code) map += std::to_string(code) + " " + std::to_string(symbol) + "\n";
  return map;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FontScriptFailure,
    ::testing::Values(
        FailureCase{"no map", "", false, false, "MAP: cannot be read: No such file or directory\n"},
        FailureCase{"bad line", "33 1\n33 2\n", false, false,
                    "MAP:2: code 33 is already assigned on line 1\nMAP: 1 bad line; OUT not written\n"},
        FailureCase{"no library", "33 1\n", true, false, "the library in LIB: Path not found; OUT not written\n"},
        FailureCase{"no output folder", "33 1\n", false, true, "OUT not written: Path not found\n"},
        // 215 codes of 100 pairs each are more than the image holds.
        FailureCase{"too many points", EveryCodeWith(4), false, false, "OUT not written: Insufficient memory\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      // gtest accepts only letters, digits and underscores in a test name: `no output folder`
      // becomes `no_output_folder`. The labels must also stay distinct.
      std::string name = info.param.label;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

// On Linux a folder can be opened for reading and fails only at the first read, so a check of the
// opening alone would take it for an empty map.
TEST_F(FontScriptRun, ReadsNoFolderAsAMap) {
  EXPECT_EQ(Run({work.path().string(), library.Directory(), font}), 1);
  EXPECT_EQ(err.str(), work.path().string() + ": cannot be read: Is a directory\n");
  EXPECT_FALSE(std::filesystem::exists(font));
}

TEST_F(FontScriptRun, WrongCommandLineShowsUsage) {
  EXPECT_EQ(Run({Map("33 1\n"), library.Directory()}), 2);
  // rfind with position 0 matches only at the very start; more text may follow.
  EXPECT_EQ(err.str().rfind("usage: morvetha-fontscript MAP LIBRARY_DIR OUTPUT\n", 0), 0u);
}

// The program itself ends with the status its run gives.
TEST_F(FontScriptRun, ProgramExitStatus) {
  const std::string good = Map("33 1\n");
  const std::string bad = (work.path() / "bad.map").string();
  WriteBytes(bad, "33 1 1\n");
  const auto status = [&](const std::string& arguments) {
    // std::system gives a wait status, not the exit code. WEXITSTATUS has a meaning only after a
    // normal exit, and -1 matches none of the expected values.
    const int raw = std::system((std::string(MORVETHA_FONTSCRIPT) + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status(good + " " + library.Directory() + " " + font), 0);
  EXPECT_TRUE(std::filesystem::exists(font));
  // Another output name, since the first run has already made `font` and the next check needs a
  // path that nothing has written.
  EXPECT_EQ(status(bad + " " + library.Directory() + " " + font + ".2"), 1);
  EXPECT_FALSE(std::filesystem::exists(font + ".2"));
  EXPECT_EQ(status(good), 2);
}

}  // namespace
}  // namespace morvetha::testing

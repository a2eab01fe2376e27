// The two programs as a user runs them: exit status, printed report, files.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "font_bytes.h"
#include "support/fixture_library.h"
#include "tools/catalogue/catalogue_pages.h"
#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/svg_font.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;
using testing::FontFile;
using testing::FontWords;

// The check takes this pair as a pen-up marker: between two points it ends a stroke, at the start
// of a code it earns a warning.
constexpr Pair kUp{-64, 0};

// Runs `command` with its output into `output`; returns the exit status.
int RunCommand(const std::string& command, const std::filesystem::path& output) {
  // Standard error is joined after the redirection, so reports and error messages land in one
  // file; a later run overwrites what an earlier one left there.
  const int status = std::system((command + " >'" + output.string() + "' 2>&1").c_str());
  // There is an exit status only when the process ended normally; -1 matches none of the 0, 1 and
  // 2 expected here.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

struct FontRun {
  const char* name;
  std::string bytes;  // empty: no file at all
  // Pasted into the command without quotes, so the shell splits it and one string can carry
  // several options.
  const char* options;
  int status;
  const char* printed;  // a line the report must hold
};

// The empty fixture only carries the parameter type. GoogleTest lists its runs under
// Runs/FontCheckCommand, apart from the plain TESTs of the same suite name.
class FontCheckCommand : public ::testing::TestWithParam<FontRun> {};

TEST_P(FontCheckCommand, ExitsWithTheVerdict) {
  const FontRun& run = GetParam();
  ScratchFolder folder;
  const auto font = folder.path() / "f.fnt";
  if (!run.bytes.empty()) WriteBytes(font, run.bytes);
  const auto output = folder.path() / "out.txt";
  EXPECT_EQ(RunCommand(std::string(MORVETHA_FONTCHECK) + ' ' + Quoted(font) + ' ' + run.options, output), run.status);
  EXPECT_NE(ReadBytes(output).find(run.printed), std::string::npos) << ReadBytes(output);
}

const std::string kGood = FontFile(FontWords({{{0, 0}, {4, 0}}, {{1, 1}}}));

// Status 0 covers warnings too, 1 is a failed check or an unreadable file, 2 a wrong command line.
// kGood has 7 header and 20 data bytes; its first 20 bytes keep only 13 of the data, so both the
// length field and the count table disagree with the file: 2 errors. GoogleTest allows only
// letters, digits and underscores in the names.
INSTANTIATE_TEST_SUITE_P(
    Runs, FontCheckCommand,
    ::testing::Values(
        FontRun{"passes", kGood, "", 0, "The file passes the check.\n"},
        FontRun{"warns_but_passes", FontFile(FontWords({{kUp, {1, 1}}})), "", 0,
                "The file passes the check, with 1 warning.\n"},
        FontRun{"fails", std::string(1, '\0') + kGood.substr(1), "", 1, "Error at byte 0: the marker byte"},
        FontRun{"fails_when_cut", kGood.substr(0, 20), "", 1, "The file fails the check: 2 errors"},
        FontRun{"prints_the_table", kGood, "", 0, "  34  \"          1        1  x 1 to 1, y 1 to 1\n"},
        FontRun{"missing_file", "", "", 1, "f.fnt: cannot be read: No such file or directory\n"},
        FontRun{"unknown_option", kGood, "--bold", 2, "usage:"},
        FontRun{"option_without_value", kGood, "--svg", 2, "--svg needs a value"}),
    [](const ::testing::TestParamInfo<FontRun>& info) { return std::string(info.param.name); });

TEST(FontCheckCommand, WritesPreviewAndSvgFont) {
  ScratchFolder folder;
  const auto font = folder.path() / "Mine.fnt";
  WriteBytes(font, kGood);
  const auto svg = folder.path() / "p.svg";
  const auto png = folder.path() / "p.png";
  const auto svgFont = folder.path() / "font.svg";
  const std::string command = std::string(MORVETHA_FONTCHECK) + ' ' + Quoted(font) + " --svg " + Quoted(svg) +
                              " --png " + Quoted(png) + " --svg-font " + Quoted(svgFont) + " --text '!\"!'";
  ASSERT_EQ(RunCommand(command, folder.path() / "out.txt"), 0);
  const FontFileReport report = CheckFontFile(testing::Bytes(kGood));
  // The font is named after its file without the extension, hence "Mine". The expected text comes
  // from calling the library directly, so the program must write exactly that.
  EXPECT_EQ(ReadBytes(svgFont), SvgFont(GlyphsOf(report), "Mine"));
  EXPECT_NE(ReadBytes(svg).find("<g id=\"sample\">"), std::string::npos);
  EXPECT_EQ(ReadBytes(png).substr(1, 3), "PNG");
}

TEST(FontCheckCommand, WarnsOnceAboutEachCharacterOfTheTextItCannotSet) {
  ScratchFolder folder;
  const auto font = folder.path() / "f.fnt";
  WriteBytes(font, kGood);
  const auto err = folder.path() / "err.txt";
  // RunCommand would mix the two streams; here standard output is dropped so that the file holds
  // the warnings alone. "A" stands twice in the text and a blank once, yet the exact comparison
  // allows one warning for "A" and none for the blank.
  const std::string command = std::string(MORVETHA_FONTCHECK) + ' ' + Quoted(font) + " --text '!A A\xE2\x82\xAC\"' >/dev/null 2>" +
                              Quoted(err);
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadBytes(err),
            "morvetha-fontcheck: warning: the font has no glyph for \"A\" (code 65) of the text\n"
            "morvetha-fontcheck: warning: \"\xE2\x82\xAC\" of the text is not in the PC character set\n");
}

TEST(CatalogueCommand, DrawsALibraryDirectoryTypedWithoutASlash) {
  ScratchFolder library;
  morvetha::testing::WriteLibrary(library.path(), {{{0, 0}, {3, 3}}, {{1, 1}}});
  ScratchFolder output;
  const auto pages = output.path() / "pages";
  // One cell to a page spreads the two symbols over two pages, so the files numbered 002 must
  // exist.
  ASSERT_EQ(RunCommand(std::string(MORVETHA_CATALOGUE) + ' ' + Quoted(library.path()) + ' ' + Quoted(pages) +
                    " --columns 1 --rows 1",
                output.path() / "out.txt"),
            0)
      << ReadBytes(output.path() / "out.txt");
  EXPECT_EQ(ReadBytes(output.path() / "out.txt"), "2 symbols on 2 pages in " + pages.string() + "\n");
  EXPECT_TRUE(std::filesystem::exists(pages / "catalogue-002.png"));
  EXPECT_TRUE(std::filesystem::exists(pages / "catalogue-002.svg"));
}

TEST(CatalogueCommand, FailsOnAMissingLibraryAndAWrongCommandLine) {
  ScratchFolder folder;
  const auto output = folder.path() / "out.txt";
  EXPECT_EQ(RunCommand(std::string(MORVETHA_CATALOGUE) + ' ' + Quoted(folder.path() / "none") + ' ' +
                    Quoted(folder.path() / "pages"),
                output),
            1);
  EXPECT_NE(ReadBytes(output).find("none/HERSHEY.001: cannot be read: No such file or directory\n"),
            std::string::npos)
      << ReadBytes(output);
  // Both folders are given, so the row count of 0 is the only thing wrong with this command line.
  EXPECT_EQ(RunCommand(std::string(MORVETHA_CATALOGUE) + " --rows 0 a b", output), 2);
  EXPECT_EQ(RunCommand(std::string(MORVETHA_CATALOGUE) + " only-one", output), 2);
}

}  // namespace
}  // namespace morvetha::tools

// morvetha-plot as a user runs it: the exit status, what it prints, and the
// output file written whole or not at all.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "plot/plot_fixture.h"
#include "support/fixture_library.h"
#include "support/fixture_table.h"
#include "tools/plot/paper.h"
#include "tools/plot/run_plot.h"

namespace morvetha::tools {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;
using testing::BarFontBytes;

// Runs the plot program on fonts and texts in a scratch folder and checks its status, both output
// streams and the files it leaves. RunIn calls RunPlot in this process and gathers the results in
// a PlotRun; one test starts the built program through the shell instead, to see the status a
// caller gets. Refused runs must leave an older output file untouched, while good runs are checked
// by the plot's own text. Each test makes its own folder, so none depends on another's files.
// ParsePaper is tested directly at the end.
struct PlotRun {
  int status = 0;
  std::string out, err;
};

// Runs the program in this process; "FONT", "OUT" and "TEXT" in the
// arguments stand for files in `folder`.
PlotRun RunIn(const ScratchFolder& folder, std::vector<std::string> arguments) {
  // Only an argument equal to a name is replaced: "none/OUT.hpgl" and "nofont" pass through
  // unchanged, as paths from the working directory.
  for (std::string& argument : arguments) {
    for (const char* name : {"FONT", "OUT.svg", "OUT.hpgl", "TEXT", "folder.hpgl"}) {
      if (argument == name) argument = (folder.path() / name).string();
    }
  }
  // The views point into `arguments`, so they are made after the last replacement, and the strings
  // must stay as they are until RunPlot returns.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::ostringstream out, err;
  PlotRun run;
  run.status = RunPlot(views, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Status 1 stands for a run that failed on its files or its text, 2 for arguments that make no
// sense.
struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* message;  // the first line of what it prints on stderr
};

class RefusedPlot : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedPlot, SaysWhyInOneLineAndLeavesTheOutputAsItWas) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT", BarFontBytes());
  // The empty file serves twice: as a text without characters and as a font too short for its
  // header.
  WriteBytes(folder.path() / "TEXT", "");
  WriteBytes(folder.path() / "OUT.hpgl", "an older plot");
  // A folder with an output's extension gets past the check of the name, so the failure comes from
  // reading or writing it.
  std::filesystem::create_directory(folder.path() / "folder.hpgl");
  const PlotRun run = RunIn(folder, GetParam().arguments);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.out, "");
  std::string message = run.err.substr(0, run.err.find('\n'));
  const std::string folderPrefix = folder.path().string() + "/";
  // The scratch folder's path differs from run to run, and a message can name it twice, as when
  // the output is a folder; every occurrence is cut out before comparing.
  for (std::size_t at; (at = message.find(folderPrefix)) != std::string::npos;) message.erase(at, folderPrefix.size());
  EXPECT_EQ(message, GetParam().message);
  // Wrong arguments also bring the usage text, after the line compared above.
  if (GetParam().status == 2) {
    EXPECT_NE(run.err.find("usage: morvetha-plot FONT"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(folder.path() / "OUT.hpgl"), "an older plot");
  // FONT, TEXT, OUT.hpgl and folder.hpgl are the four; a temporary file left by a failed write
  // would make a fifth.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4);  // no file left behind
}

// The sizes in the messages follow from glyphs 6 units wide and 10 high. At size 50 a unit is 5
// mm, so eight glyphs take 240 mm of the 190 between A4's margins, 50 too many. At 5000 one glyph
// is 3000 by 5000 mm against 190 by 277, which leaves 2810 and 4723 over. Turned, the paper has
// 210 - 20 = 190 mm of height, 10 less than size 200 needs, while the glyph's width of 120 fits.
INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedPlot,
    ::testing::Values(
        Refusal{"missing_font",
                {"nofont", "-o", "OUT.hpgl", "A"},
                1,
                "nofont: cannot be read: No such file or directory; OUT.hpgl not written"},
        Refusal{"folder_for_font",
                {"folder.hpgl", "-o", "OUT.hpgl", "A"},
                1,
                "folder.hpgl: cannot be read: Is a directory; OUT.hpgl not written"},
        Refusal{"folder_for_output",
                {"FONT", "-o", "folder.hpgl", "A"},
                1,
                "folder.hpgl: cannot be written: Is a directory; folder.hpgl not written"},
        Refusal{"font_failing_the_check",
                {"TEXT", "-o", "OUT.hpgl", "A"},
                1,
                "TEXT: fails the font check (error at byte 0: the file is 0 bytes long, too short for the 7-byte "
                "header (marker, segment, offset, length)); OUT.hpgl not written"},
        Refusal{"empty_text",
                {"FONT", "-o", "OUT.hpgl", "  "},
                1,
                "morvetha-plot: the text is empty; OUT.hpgl not written"},
        Refusal{"no_text", {"FONT", "-o", "OUT.hpgl"}, 1, "morvetha-plot: the text is empty; OUT.hpgl not written"},
        Refusal{"empty_text_file",
                {"FONT", "--text-file", "TEXT", "-o", "OUT.hpgl"},
                1,
                "morvetha-plot: the text is empty; OUT.hpgl not written"},
        Refusal{"missing_text_file",
                {"FONT", "--text-file", "none.txt", "-o", "OUT.hpgl"},
                1,
                "none.txt: cannot be read: No such file or directory; OUT.hpgl not written"},
        Refusal{"off_the_paper",
                {"FONT", "--size", "50", "-o", "OUT.hpgl", "AAAAAAAA"},
                1,
                "morvetha-plot: the text is 50.0 mm too wide for the paper within margins of 10.0 mm; OUT.hpgl not "
                "written"},
        Refusal{"far_off_the_paper",
                {"FONT", "--size", "5000", "-o", "OUT.hpgl", "A"},
                1,
                "morvetha-plot: the text is 2810.0 mm too wide and 4723.0 mm too tall for the paper within margins "
                "of 10.0 mm; OUT.hpgl not written"},
        Refusal{"off_the_turned_paper",
                {"FONT", "--size", "200", "--landscape", "-o", "OUT.hpgl", "A"},
                1,
                "morvetha-plot: the text is 10.0 mm too tall for the paper within margins of 10.0 mm; OUT.hpgl not "
                "written"},
        Refusal{"output_in_a_missing_folder",
                {"FONT", "-o", "none/OUT.hpgl", "A"},
                1,
                "none/OUT.hpgl: cannot be written: No such file or directory; none/OUT.hpgl not written"},
        Refusal{"unknown_option", {"FONT", "--bold", "-o", "OUT.hpgl", "A"}, 2, "morvetha-plot: unknown option --bold"},
        Refusal{"option_without_value", {"FONT", "A", "-o"}, 2, "morvetha-plot: -o needs a value"},
        Refusal{"bad_number",
                {"FONT", "--size", "5mm", "-o", "OUT.hpgl", "A"},
                2,
                "morvetha-plot: --size: '5mm' is not a size in millimetres"},
        Refusal{"size_past_any_paper",
                {"FONT", "--size", "1e300", "-o", "OUT.hpgl", "A"},
                2,
                "morvetha-plot: --size: '1e300' is not a size in millimetres"},
        Refusal{"bad_paper",
                {"FONT", "--paper", "B5", "-o", "OUT.hpgl", "A"},
                2,
                "morvetha-plot: --paper: 'B5' is not A4, A3, A5, letter, tabloid or WIDTHxHEIGHT"},
        Refusal{"bad_align",
                {"FONT", "--align", "justify", "-o", "OUT.hpgl", "A"},
                2,
                "morvetha-plot: --align: 'justify' is not left, center or right"},
        Refusal{"no_output", {"FONT", "A"}, 2, "morvetha-plot: no output given (-o OUT)"},
        Refusal{"no_font", {"-o", "OUT.hpgl"}, 2, "morvetha-plot: no font file given"},
        Refusal{"unknown_format",
                {"FONT", "-o", "card.pdf", "A"},
                2,
                "morvetha-plot: card.pdf: the name ends in none of .svg, .hpgl, .plt, .gcode, .nc, .ngc"},
        Refusal{"two_texts",
                {"FONT", "--text-file", "TEXT", "-o", "OUT.hpgl", "A"},
                2,
                "morvetha-plot: the text comes from the arguments or --text-file, not both"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(RunPlot, WritesThePlotAndASummaryLine) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT", BarFontBytes());
  // A good run replaces what stood there before.
  WriteBytes(folder.path() / "OUT.hpgl", "an older plot");
  // Two bars 10 mm high, a blank and the missing character's blank between.
  const PlotRun run = RunIn(folder, {"FONT", "--size", "10", "--margin", "0", "--paper", "100x50", "-o", "OUT.hpgl",
                                     "--speed-down", "10", "--speed-up", "16", "A", "\u00e9B"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The text arguments are joined by a blank, "A" and the rest, which puts the missing character
  // in column 3. It is only a warning: the status stays 0 and the plot is written.
  EXPECT_EQ(run.err, "morvetha-plot: warning: line 1, column 3: the font has no '\u00e9' (code 130)\n");
  // From the corner to the foot of the first bar, up it, over to the top of
  // the second and down.
  EXPECT_EQ(ReadBytes(folder.path() / "OUT.hpgl"),
            "IN;SP1;\nPU120,1600;PD120,2000;\nPU1640,2000;PD1640,1600;\nPU;SP0;\n");
  // The pen starts at the paper's lower left corner: to (3, 40) mm it travels 40.1, then 38 across
  // the tops from x 3 to x 41, 78.1 in all. The time is 20 / 10 + 78.1 / 16, about 6.9 s, shown as
  // 7.
  EXPECT_EQ(run.out, (folder.path() / "OUT.hpgl").string() +
                         ": 2 strokes, 20.0 mm pen down, 78.1 mm pen up, 2 pen lifts, 7 s at 10 and 16 mm/s\n");
}

TEST(RunPlot, KeepsTextOrderWithoutOptimizingAndReadsATextFile) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT", BarFontBytes());
  WriteBytes(folder.path() / "TEXT", "A\nB\n");
  // A line spacing of 2 at size 10 puts the baselines 20 mm apart, at 10 and 30 mm from the top of
  // the sheet.
  const PlotRun run = RunIn(folder, {"FONT", "--text-file", "TEXT", "--size", "10", "--margin", "0", "--paper",
                                     "100x50", "--no-optimize", "--line-spacing", "2", "-o", "OUT.svg"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadBytes(folder.path() / "OUT.svg");
  // Text order is not the shortest here: from the lower left corner the second line's bar is the
  // nearer one, so an optimized plot could begin with it. Both bars also keep their direction,
  // from foot to top.
  const auto first = svg.find("M3 10 L3 0"), second = svg.find("M3 30 L3 20");
  EXPECT_NE(first, std::string::npos) << svg;
  EXPECT_LT(first, second) << svg;
}

TEST(RunPlot, SpacesByTheLibrarysOwnBoundsWithLibrary) {
  // The bar is the library's symbol 1, whose own bounds run from -10 to 10:
  // with the library each bar stands 10 units into an advance of 20; without
  // it, 3 units into 6.
  ScratchFolder folder, library;
  WriteBytes(folder.path() / "FONT", BarFontBytes());
  // The library's symbol has the same strokes as the font's glyphs, so that it can be found for
  // them.
  morvetha::testing::WriteLibrary(library.path(), {{{0, 0}, {0, 10}}});
  const std::vector<std::string> common = {"FONT",  "--size",      "10", "--margin", "0",      "--paper",
                                           "100x50", "--no-optimize", "-o", "OUT.svg",  "AB"};
  // `table` says whether the library holds its symbol table. Without one the bars fall back to the
  // spacing by strokes, 3 and 9 mm, and a warning says so; with it they stand at 10 and 20 + 10 =
  // 30 mm.
  const struct {
    bool table;
    std::vector<std::string> extra;
    const char* firstBar;
    const char* secondBar;
    const char* warning;
  } cases[] = {
      {true, {}, "M3 10 L3 0", "M9 10 L9 0", ""},
      {true, {"--library", library.path().string()}, "M10 10 L10 0", "M30 10 L30 0", ""},
      {false, {"--library", library.path().string()}, "M3 10 L3 0", "M9 10 L9 0", "spaced by their strokes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra.empty() ? "without --library" : c.table ? "with --library" : "a library without a table");
    // The library folder is shared by the cases, so the table of the case before must go. Removing
    // a file that is not there is no error.
    std::filesystem::remove(library.path() / "SYMBOLS.TSV");
    if (c.table) morvetha::testing::WriteSymbolTable(library.path(), {{-10, 10, "|"}});
    // A fresh copy each time, or the options of one case would carry over into the next.
    std::vector<std::string> arguments = common;
    // Puts the extra options right after the font, ahead of the common ones.
    arguments.insert(arguments.begin() + 1, c.extra.begin(), c.extra.end());
    const PlotRun run = RunIn(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadBytes(folder.path() / "OUT.svg");
    EXPECT_NE(svg.find(c.firstBar), std::string::npos) << svg;
    EXPECT_NE(svg.find(c.secondBar), std::string::npos) << svg;
    EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
  }
}

TEST(RunPlot, GcodePenLinesAndFeedFromTheOptions) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT", BarFontBytes());
  // RunIn has no name for this file, so its full path is passed.
  const auto gcode = (folder.path() / "pen.ngc").string();
  const PlotRun run = RunIn(folder, {"FONT", "--size", "10", "--margin", "0", "--paper", "100x50", "--pen", "z",
                                     "--pen-up", "M300 S50", "--dwell", "0", "--speed-down", "12.5", "-o", gcode, "A"});
  ASSERT_EQ(run.status, 0) << run.err;
  // --pen-up replaces only the Z pen's line for lifting; its line for lowering, G1 Z0 F300, stays.
  // A dwell of 0 writes no G4. Speeds are given per second but G-code feeds per minute: 12.5 * 60
  // = 750.
  EXPECT_EQ(ReadBytes(gcode), "G21 G90\nM300 S50\nG0 X3 Y40\nG1 Z0 F300\nG1 X3 Y50 F750\nM300 S50\nM2\n");
}

TEST(RunPlot, HelpAndVersion) {
  ScratchFolder folder;
  for (const char* help : {"-h", "--help"}) {
    // Neither a font nor an output is needed, and the text goes to stdout, as it was asked for.
    const PlotRun run = RunIn(folder, {help});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: morvetha-plot FONT [TEXT...] -o OUT")) << run.out;
    EXPECT_EQ(run.err, "");
  }
  const PlotRun run = RunIn(folder, {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("morvetha-plot ") + MORVETHA_VERSION + "\n");
}

TEST(RunPlot, TheProgramItselfExitsWithTheStatus) {
  ScratchFolder folder;
  const auto status = [&](const std::string& arguments) {
    // The shell splits this line, so paths in the scratch folder and texts with blanks need
    // quotes. Its output is thrown away, as only the status matters here.
    const int raw = std::system((std::string(MORVETHA_PLOT) + " " + arguments + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not the exit code itself; -1 stands for a program that
    // did not exit by itself, such as one ended by a signal. No expected status is -1, nor 127,
    // the shell's answer to a command it cannot find.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  const std::string out = (folder.path() / "card.ngc").string();
  EXPECT_EQ(status(std::string(MORVETHA_SIMPLEX_FONT) + " --size 8 -o '" + out + "' 'Happy new year'"), 0);
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(status("--version"), 0);
  EXPECT_EQ(status("nofont -o '" + out + "' A"), 1);
  EXPECT_EQ(status("--bold"), 2);
}

TEST(Paper, NamedSizesAndMillimetres) {
  // Names and the x between the numbers are read in either case. Both sides must be above zero,
  // and 10001 mm is past the limit.
  const std::pair<const char*, std::optional<std::pair<double, double>>> cases[] = {
      {"A4", {{210, 297}}},         {"a3", {{297, 420}}},          {"A5", {{148, 210}}},
      {"Letter", {{215.9, 279.4}}}, {"tabloid", {{279.4, 431.8}}}, {"100x150", {{100, 150}}},
      {"99.5X20", {{99.5, 20}}},    {"B5", std::nullopt},          {"100x", std::nullopt},
      {"0x10", std::nullopt},       {"10001x10", std::nullopt},    {"-5x10", std::nullopt},
      {"10x10x10", std::nullopt}};
  for (const auto& [text, size] : cases) {
    const auto paper = ParsePaper(text);
    // Has to stop the test on a mismatch, since `*size` below is read whenever a paper was parsed.
    ASSERT_EQ(paper.has_value(), size.has_value()) << text;
    if (paper) {
      EXPECT_EQ(std::make_pair(paper->width_mm, paper->height_mm), *size) << text;
    }
  }
}

}  // namespace
}  // namespace morvetha::tools

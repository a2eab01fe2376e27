#include "editor/intro_help.h"

#include <array>
#include <string_view>

#include "platform/console.h"

namespace morvetha {
namespace {

// One line per row from row 1; the answer's prompt follows on row 23.
constexpr std::array<std::string_view, 22> kIntroLines = {
    "",
    "MORVETHA.EXE, a font builder derived from an earlier program.",
    "",
    "MORVETHA.EXE is a program that allows you to:",
    "  1. read the accompanying HERSHEY.001 and HERSHEY.002 files.",
    "  2. create a font file for TALVIQ version 2.5.  You can choose",
    "     the symbols you want to assign to ascii codes 33 to 247 from",
    "     the 1826 symbols in the HERSHEY files.",
    "",
    "The accompanying HERSHEY files contain the same information as",
    "the  public domain files found elsewhere but are formatted here",
    "in a manner that facilitates random access.  The source code of",
    "MORVETHA (written in C++20) is provided here for those who are",
    "interested in using the files for other purposes (e.g. printer",
    "downloads).",
    "MORVETHA is a 'quick-and-dirty' program with minimal error handling.",
    " So, try to avoid typos.  Also, don't worry if a symbol",
    " doesn't fit into a box.  No information will be lost.",
    "",
    "Please enter the drive (and subdirectory) where the HERSHEY files",
    "are stored.",
    "",
};

// Rows 1 to 6; row 6 is the first row of the drawing area and is blanked
// over the help lines' width.
constexpr std::array<std::string_view, 6> kHelpLines = {
    "Use arrow keys to move cursor to the ascii code to be defined.",
    "Press F1 through F10 to select symbol to assign to ascii code.",
    "Use Home/End to page thru ascii codes. PgUp/PgDn thru symbols.",
    "                              Press Alt-S to save definitions.",
    "                                    Ctrl-C to quit.",
    "                                                              ",
};

}  // namespace

std::string ShowIntro(Program& program) {
  program.screen.ClearScreen();
  for (std::string_view line : kIntroLines) program.screen.WriteText(line, true);
  return AskText(program.screen, program.keyboard);
}

void ShowHelp(Program& program) {
  // After a save the drawing area's viewport is in force; the clear must
  // reach the whole screen.
  program.screen.ResetViewport();
  program.screen.ClearScreen();
  for (std::string_view line : kHelpLines) program.screen.WriteText(line, true);
}

}  // namespace morvetha

/*
 * Turns the argument list into a plot command in one pass from left to right, followed by steps
 * that need the whole line. Each argument is text, a plain switch or an option that takes the next
 * argument as its value. Pen lines, dwell and landscape are only noted in the loop and applied
 * after it, so they work in any position relative to the options they modify. The first problem
 * found is returned at once, and missing or conflicting arguments are checked last.
 */
#include "tools/plot/plot_command.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace morvetha::tools {

const char* const kPlotUsage =
    "usage: morvetha-plot FONT [TEXT...] -o OUT [options]\n"
    "  Sets TEXT (or --text-file FILE) with the saved font FONT and writes OUT:\n"
    "  .svg, .hpgl or .plt (HPGL), .gcode, .nc or .ngc (G-code).\n"
    "  --text-file FILE     UTF-8 text; a line end breaks the line\n"
    "  --size MM            the capitals' height (default 5)\n"
    "  --width MM           wrap lines at this width between words\n"
    "  --align left|center|right\n"
    "  --line-spacing F     baseline to baseline, times the size (default 1.5)\n"
    "  --paper NAME|WxH     A4 (default), A3, A5, letter, tabloid, or millimetres\n"
    "  --landscape          the paper turned on its side\n"
    "  --margin MM          on every side (default 10)\n"
    "  --library DIR        space each character that is a symbol of the library in DIR\n"
    "                       by that symbol's own Hershey bounds\n"
    "  --no-optimize        draw the strokes in text order, as the font has them\n"
    "  --speed-down MM/S    drawing speed, the G-code feed (default 25)\n"
    "  --speed-up MM/S      travel speed for the time estimate (default 75)\n"
    "  --pen servo|z        G-code pen: M3 S1000 / M5 (default), or Z moves\n"
    "  --pen-up GCODE, --pen-down GCODE, --dwell S   G-code pen lines and pause\n"
    "  -h, --help, --version\n";

namespace {

using Kind = ParsedCommand::Kind;

// Carries a fresh default command, so values stored before the problem was found do not reach the
// caller.
ParsedCommand Wrong(std::string problem) { return {Kind::Wrong, {}, std::move(problem)}; }

}  // namespace

ParsedCommand ParsePlotCommand(std::span<const std::string_view> arguments) {
  ParsedCommand parsed;
  PlotCommand& command = parsed.command;
  std::optional<std::string_view> penUp, penDown, dwell;
  bool landscape = false, textOnly = false, fontGiven = false;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" counts as text. The first such argument is the font and the rest are words; after
    // "--" this holds for arguments with a leading dash as well, the font included.
    if (textOnly || argument == "-" || !argument.starts_with("-")) {
      if (!fontGiven) {
        command.font = argument;
        fontGiven = true;
      } else {
        // The words are views into the caller's arguments, which must outlive the parsed command.
        command.words.push_back(argument);
      }
      continue;
    }
    if (argument == "--") {
      textOnly = true;
      continue;
    }
    // Help and version return at once, so faults further along the line, or in values checked
    // after the loop, are not reported.
    if (argument == "-h" || argument == "--help") return {Kind::Help, {}, {}};
    if (argument == "--version") return {Kind::Version, {}, {}};
    if (argument == "--landscape") {
      landscape = true;
      continue;
    }
    if (argument == "--no-optimize") {
      command.optimize = false;
      continue;
    }
    static constexpr std::string_view kValued[] = {
        "-o",       "--text-file",  "--size",     "--width", "--align",  "--line-spacing", "--paper",
        "--margin", "--speed-down", "--speed-up", "--pen",   "--pen-up", "--pen-down",     "--dwell",
        "--library"};
    // Unknown options are refused before a value is asked for, and the last branch of the chain
    // below can take --dwell for granted. An option added to this list needs its own branch there.
    if (std::find(std::begin(kValued), std::end(kValued), argument) == std::end(kValued)) {
      return Wrong("unknown option " + std::string(argument));
    }
    if (i + 1 >= arguments.size()) return Wrong(std::string(argument) + " needs a value");
    // The next argument is taken whatever it looks like: "-o --size" names the output "--size",
    // and "--size -3" reaches the number check and is refused there.
    const std::string_view value = arguments[++i];
    // On text that is no number the target keeps its old value.
    const auto number = [&](double& into, bool zeroAllowed = false) {
      const auto parsed = ParsePositive(value, zeroAllowed);
      if (parsed) into = *parsed;
      return parsed.has_value();
    };
    const auto length = [&](double& into, bool zeroAllowed = false) {
      // The value is stored before the upper limit is checked. That does no harm because a caller
      // that gets false returns Wrong and drops the command.
      return number(into, zeroAllowed) && into <= kLargestPaper_mm;
    };
    const std::string bad = std::string(argument) + ": '" + std::string(value) + "' is not ";
    if (argument == "-o") {
      command.output = value;
    } else if (argument == "--text-file") {
      command.text_file = std::string(value);
    } else if (argument == "--library") {
      command.library = std::string(value);
    } else if (argument == "--size") {
      if (!length(command.layout.size_mm)) return Wrong(bad + "a size in millimetres");
    } else if (argument == "--width") {
      // Read into a local, so the layout gets a width only once it has been accepted.
      double width = 0;
      if (!length(width)) return Wrong(bad + "a width in millimetres");
      command.layout.width_mm = width;
    } else if (argument == "--align") {
      if (value == "left") {
        command.layout.align = Align::Left;
      } else if (value == "center" || value == "centre") {
        command.layout.align = Align::Center;
      } else if (value == "right") {
        command.layout.align = Align::Right;
      } else {
        return Wrong(bad + "left, center or right");
      }
    } else if (argument == "--line-spacing") {
      if (!number(command.layout.line_spacing)) return Wrong(bad + "a positive number");
    } else if (argument == "--paper") {
      const auto paper = ParsePaper(value);
      if (!paper) return Wrong(bad + "A4, A3, A5, letter, tabloid or WIDTHxHEIGHT");
      command.layout.paper = *paper;
    } else if (argument == "--margin") {
      if (!length(command.layout.margin_mm, true)) return Wrong(bad + "a margin in millimetres");
    } else if (argument == "--speed-down") {
      if (!number(command.speed_down_mm_s)) return Wrong(bad + "a speed in mm/s");
    } else if (argument == "--speed-up") {
      if (!number(command.speed_up_mm_s)) return Wrong(bad + "a speed in mm/s");
    } else if (argument == "--pen") {
      if (value == "servo") {
        command.pen = ServoPen();
      } else if (value == "z") {
        command.pen = ZPen();
      } else {
        return Wrong(bad + "servo or z");
      }
    } else if (argument == "--pen-up") {
      penUp = value;
    } else if (argument == "--pen-down") {
      penDown = value;
    } else {
      dwell = value;
    }
  }

  // These come after the loop because --pen replaces the whole pen: with "--pen-up X --pen z" the
  // line X still wins over the one of the Z pen.
  if (penUp) command.pen.up = *penUp;
  if (penDown) command.pen.down = *penDown;
  if (dwell) {
    const auto seconds = ParsePositive(*dwell, true);
    if (!seconds) return Wrong("--dwell: '" + std::string(*dwell) + "' is not a time in seconds");
    command.pen.dwell_s = *seconds;
  }
  // Swapping once after the loop makes "--landscape --paper a3" and the reverse order both give
  // 420 by 297. A size given as WxH is turned too, and repeating --landscape does not turn it
  // back.
  if (landscape) std::swap(command.layout.paper.width_mm, command.layout.paper.height_mm);
  if (!fontGiven) return Wrong("no font file given");
  if (command.output.empty()) return Wrong("no output given (-o OUT)");
  // The format comes from the output's name alone, so this must follow the check for an empty
  // output.
  const auto format = FormatOfName(command.output);
  if (!format) return Wrong(command.output + ": the name ends in none of .svg, .hpgl, .plt, .gcode, .nc, .ngc");
  command.format = *format;
  if (command.text_file && !command.words.empty())
    return Wrong("the text comes from the arguments or --text-file, not both");
  return parsed;
}

}  // namespace morvetha::tools

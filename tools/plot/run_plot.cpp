/*
 * Runs one plot from argument list to exit status. The font's bytes are read and checked, the text
 * is laid out as strokes, these are optionally joined and reordered, then encoded, written and
 * summed up. Writing comes after the font check and the layout, so a failure in either ends the
 * run before the output file is touched. Warnings go to `err` and don't stop the run.
 */
#include "tools/plot/run_plot.h"

#include <optional>
#include <string>

#include "tools/fontcheck/font_file_check.h"
#include "tools/fontcheck/font_glyphs.h"
#include "tools/plot/plot_command.h"
#include "tools/plot/plot_summary.h"
#include "tools/plot/stroke_order.h"
#include "tools/command_line/whole_file.h"

namespace morvetha::tools {
namespace {

constexpr PlotPoint kPenStart{0, 0};  // the paper's lower left corner

// Empty when no finding is of the Error kind.
std::string FirstError(const FontFileReport& report) {
  for (const Finding& finding : report.findings) {
    if (finding.kind == Finding::Kind::Error) {
      return "error at byte " + std::to_string(finding.offset) + ": " + finding.text;
    }
  }
  return "";
}

std::string TextOf(const PlotCommand& command) {
  if (command.text_file) return cli::ReadWholeFile(*command.text_file);
  std::string text;
  // The space depends on the text so far, not on the word's position: an empty first word adds
  // none, but "a", "", "b" gives two spaces between the letters.
  for (std::string_view word : command.words) text += (text.empty() ? "" : " ") + std::string(word);
  return text;
}

std::string Encode(const PlotCommand& command, const Plot& plot) {
  switch (command.format) {
    case PlotFormat::Svg:
      return SvgOfPlot(plot);
    case PlotFormat::Hpgl:
      return HpglOfPlot(plot);
    case PlotFormat::Gcode:
      // Speeds are per second but the G-code feed is per minute: 25 mm/s becomes 1500.
      return GcodeOfPlot(plot, command.pen, command.speed_down_mm_s * 60);
  }
  return "";
}

}  // namespace

int RunPlot(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedCommand parsed = ParsePlotCommand(arguments);
  switch (parsed.kind) {
    case ParsedCommand::Kind::Help:
      out << kPlotUsage;
      return 0;
    case ParsedCommand::Kind::Version:
      out << "morvetha-plot " << MORVETHA_VERSION << "\n";
      return 0;
    case ParsedCommand::Kind::Wrong:
      err << "morvetha-plot: " << parsed.problem << "\n" << kPlotUsage;
      return 2;
    case ParsedCommand::Kind::Plot:
      break;
  }
  const PlotCommand& command = parsed.command;
  const std::string notWritten = "; " + command.output + " not written\n";
  try {
    const std::string bytes = cli::ReadWholeFile(command.font);
    const FontFileReport report = CheckFontFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!report.Passed()) {
      err << command.font << ": fails the font check (" << FirstError(report) << ")" << notWritten;
      return 1;
    }
    std::optional<SpacingLibrary> library;
    if (command.library) {
      library = OpenSpacingLibrary(*command.library);
      // A library with a problem is still passed on to the layout; the run only warns.
      if (!library->table.problem.empty()) {
        err << "morvetha-plot: warning: " << *command.library << ": " << library->table.problem
            << "; characters are spaced by their strokes\n";
      }
    }
    const TextLayout layout =
        LayOutText(GlyphsOf(report, library ? &*library : nullptr), TextOf(command), command.layout);
    for (const std::string& warning : layout.warnings) err << "morvetha-plot: warning: " << warning << "\n";

    // The strokes are copied because the summary below still needs their count from before
    // joining.
    Plot plot{command.layout.paper.width_mm, command.layout.paper.height_mm, layout.strokes};
    // Joining comes first, so that ordering moves whole chains and the pen stays down inside them.
    if (command.optimize) plot.strokes = OrderStrokes(JoinStrokes(plot.strokes), kPenStart);
    cli::WriteWholeFile(command.output, Encode(command, plot));
    out << PlotSummary(command.output, static_cast<int>(layout.strokes.size()), plot,
                       {command.speed_down_mm_s, command.speed_up_mm_s})
        << "\n";
    return 0;
  } catch (const cli::FileError& error) {
    err << error.what() << notWritten;
  } catch (const LayoutError& error) {
    err << "morvetha-plot: " << error.what() << notWritten;
  }
  // Both caught errors end here; exceptions of other types leave the function.
  return 1;
}

}  // namespace morvetha::tools

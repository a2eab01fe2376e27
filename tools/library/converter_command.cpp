/*
 * Turns the argument list into one call of ConvertFonts and passes its status back. Arguments are
 * read from left to right, and the first help, version or faulty option ends the run, so what
 * stands after it is not looked at. The conversion starts only once the whole list has been
 * accepted.
 */
#include "converter_command.h"

#include <string>
#include <vector>

#include "convert.h"

namespace morvetha::hershey {

namespace {

constexpr const char* kUsage =
    "usage: morvetha-hershey [--compose LIST] OUTPUT_FOLDER SOURCE...\n"
    "  OUTPUT_FOLDER   where HERSHEY.001, HERSHEY.002 and SYMBOLS.TSV are written\n"
    "  SOURCE          a Hershey font (.jhf) or an SVG stroke font (.svg); read in the\n"
    "                  order given, so a source added last renumbers nothing\n"
    "  --compose LIST  symbols built from the library's own, added after the sources\n"
    "  --help, -h      this text; --version the version\n";

}  // namespace

int RunConverter(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  std::vector<std::string> positional;
  std::string composeList;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    if (argument == "--version") {
      out << "morvetha-hershey " << MORVETHA_VERSION << "\n";
      return 0;
    }
    if (argument == "--compose") {
      if (i + 1 == arguments.size()) {
        err << "--compose needs a file\n" << kUsage;
        return 2;
      }
      // The next argument is taken as it stands, even when it begins with a dash; a second
      // --compose replaces the first.
      composeList = arguments[++i];
    } else if (argument.size() > 1 && argument[0] == '-') {
      err << "unknown option " << argument << "\n" << kUsage;
      return 2;
    } else {
      positional.emplace_back(argument);
    }
  }
  // One folder and at least one source; a lone dash counts as either.
  if (positional.size() < 2) {
    err << kUsage;
    return 2;
  }
  const std::vector<std::string> sources(positional.begin() + 1, positional.end());
  return ConvertFonts(sources, positional[0], out, err, composeList);
}

}  // namespace morvetha::hershey

/*
 * Runs the font script tool from its arguments to its exit status. The map is read and checked in
 * full, then the library is loaded, and only then is the font written, so a bad map or library
 * never touches the output. Each stage catches its own failure, says what was not written and
 * returns 1. Warnings about a font that was written do not change the status.
 */
#include "tools/fontscript/run_font_script.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "tools/command_line/command_line.h"
#include "tools/command_line/whole_file.h"
#include "tools/fontscript/font_script.h"

namespace morvetha {
namespace {

constexpr const char* kUsage =
    "usage: morvetha-fontscript MAP LIBRARY_DIR OUTPUT\n"
    "  MAP          one \"code symbol\" pair a line: a code from 33 to 247 or a quoted\n"
    "               character ('A', \"#\"), then a symbol number; # starts a comment\n"
    "  LIBRARY_DIR  the folder of HERSHEY.001 and HERSHEY.002\n"
    "  OUTPUT       the font file to write\n";

// The folder as a prefix of the library's file names.
std::string LibraryPrefix(std::string_view folder) {
  std::string prefix(folder);
  // "fonts" becomes "fonts/" and "fonts/" stays. An empty folder stays empty, because a lone "/"
  // would point at the root.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  return prefix;
}

void PrintSummary(std::ostream& out, const std::string& output, const FontScriptResult& result) {
  out << output << ": " << result.codeCount << (result.codeCount == 1 ? " code" : " codes");
  // The last code is worked out from the count: 3 codes give "(33 to 35)". With no codes there is
  // no range to show.
  if (result.codeCount > 0) out << " (" << kFirstMapCode << " to " << kFirstMapCode - 1 + result.codeCount << ")";
  out << ", " << result.fileBytes << " bytes\n";
}

// Why a written font holds no code.
std::string EmptyFontReason(const FontMap& map) {
  // Tells a map that skips code 33 from one that assigns nothing, since both give a font of no
  // codes.
  const bool assignsAny = std::any_of(map.AssignmentTable.begin(), map.AssignmentTable.end(),
                                      [](std::int16_t symbol) { return symbol != 0; });
  return assignsAny ? "the font holds nothing: code 33 (!) has no symbol, and a font ends at the first code "
                      "without one"
                    : "the font holds nothing: the map gives no code a symbol";
}

}  // namespace

int RunFontScript(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const cli::Program program{"morvetha-fontscript", kUsage, {}, 3, 3};
  cli::ParsedLine line;
  if (const auto status = cli::ParseCommandLine(program, arguments, line, out, err)) return *status;
  const std::string& mapPath = line.operands[0];
  const std::string& libraryFolder = line.operands[1];
  const std::string& output = line.operands[2];

  std::string text;
  try {
    text = cli::ReadWholeFile(mapPath);
  } catch (const cli::FileError& failure) {
    err << failure.what() << "\n";
    return 1;
  }
  const FontMap map = ParseFontMap(text);
  for (const MapProblem& problem : map.problems) err << mapPath << ":" << problem.line << ": " << problem.what << "\n";
  // Reached after every bad line has been listed, so the user can correct them all in one go.
  if (!map.problems.empty()) {
    err << mapPath << ": " << map.problems.size() << (map.problems.size() == 1 ? " bad line" : " bad lines")
        << "; " << output << " not written\n";
    return 1;
  }

  // Held by pointer because a FontScript cannot be copied and has no default constructor, yet must
  // be built inside the try block and used after it.
  std::unique_ptr<FontScript> script;
  try {
    script = std::make_unique<FontScript>(LibraryPrefix(libraryFolder));
  } catch (const PlatformError& failure) {
    // Once the index file is there, what fails is what it holds.
    const std::string index = LibraryPrefix(libraryFolder) + "HERSHEY.001";
    err << (std::filesystem::is_regular_file(index) ? index : "the library in " + libraryFolder) << ": "
        << failure.what() << "; " << output << " not written\n";
    return 1;
  }
  FontScriptResult result;
  try {
    result = script->Write(map, output);
  } catch (const PlatformError& failure) {
    err << output << " not written: " << failure.what() << "\n";
    return 1;
  }
  for (const MapWarning& warning : result.warnings) {
    err << mapPath << ":" << warning.line << ": warning: " << warning.what << "\n";
  }
  // The empty font has been written by now, so this is a warning and the status stays 0.
  if (result.codeCount == 0) err << mapPath << ": warning: " << EmptyFontReason(map) << "\n";
  PrintSummary(out, output, result);
  return 0;
}

}  // namespace morvetha

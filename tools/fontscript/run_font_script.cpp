#include "tools/fontscript/run_font_script.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "tools/fontscript/font_script.h"

namespace morvetha {
namespace {

constexpr const char* kUsage =
    "usage: morvetha-fontscript MAP LIBRARY_DIR OUTPUT\n"
    "  MAP          one \"code symbol\" pair a line: a code from 33 to 247 or a quoted\n"
    "               character ('A', \"#\"), then a symbol number; # starts a comment\n"
    "  LIBRARY_DIR  the folder of HERSHEY.001 and HERSHEY.002\n"
    "  OUTPUT       the font file to write\n";

// The file's bytes; nothing, with errno set, when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char block[4096];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (!failed) return text;
  errno = error;
  return std::nullopt;
}

// The folder as a prefix of the library's file names.
std::string LibraryPrefix(std::string_view folder) {
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  return prefix;
}

void PrintSummary(std::ostream& out, const std::string& output, const FontScriptResult& result) {
  out << output << ": " << result.codeCount << (result.codeCount == 1 ? " code" : " codes");
  if (result.codeCount > 0) out << " (" << kFirstMapCode << " to " << kFirstMapCode - 1 + result.codeCount << ")";
  out << ", " << result.fileBytes << " bytes\n";
}

}  // namespace

int RunFontScript(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  if (arguments.size() != 3) {
    err << kUsage;
    return 2;
  }
  const std::string mapPath(arguments[0]);
  const std::string output(arguments[2]);

  const std::optional<std::string> text = ReadWholeFile(mapPath);
  if (!text) {
    err << mapPath << ": cannot be read: " << std::strerror(errno) << "\n";
    return 1;
  }
  const FontMap map = ParseFontMap(*text);
  for (const MapProblem& problem : map.problems) err << mapPath << ":" << problem.line << ": " << problem.what << "\n";
  if (!map.problems.empty()) {
    err << mapPath << ": " << map.problems.size() << (map.problems.size() == 1 ? " bad line" : " bad lines")
        << "; " << output << " not written\n";
    return 1;
  }

  std::unique_ptr<FontScript> script;
  try {
    script = std::make_unique<FontScript>(LibraryPrefix(arguments[1]));
  } catch (const PlatformError& failure) {
    err << "the library in " << arguments[1] << ": " << failure.what() << "; " << output << " not written\n";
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
  PrintSummary(out, output, result);
  return 0;
}

}  // namespace morvetha

/*
 * Builds and writes the font file for a parsed map. Write runs two passes over a fresh image,
 * point counts and then point lists, and saves the result. Only after that does it compare the map
 * with what was saved, so the warnings describe a font that already exists.
 */
#include "tools/fontscript/font_script.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "fontfile/font_file.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

// Why the stroke reader gives no points for `symbol`, or nothing when it
// reads it.
std::optional<std::string> RefusalOf(const SymbolLibrary& library, int symbol) {
  if (IsReadableSymbol(library, symbol)) return std::nullopt;
  const int lastRecord = LastReadableSymbol(library);
  // What is neither readable nor past the last record is refused for its number of points, so the
  // order of these tests picks the right message.
  if (symbol > lastRecord) {
    return "symbol " + std::to_string(symbol) + " is past the library's last record (" + std::to_string(lastRecord) +
           "): saved with no points";
  }
  return "symbol " + std::to_string(symbol) + " has more than " + std::to_string(PointBuffer::kMaxPoints) +
         " points: saved with no points";
}

std::vector<MapWarning> WarningsFor(const FontMap& map, const SymbolLibrary& library, int codeCount) {
  std::vector<MapWarning> warnings;
  // The first code not saved. With 3 codes saved, 33 to 35, the gap is 36, and a symbol given to
  // code 40 is lost.
  const int gap = kFirstMapCode + codeCount;
  for (int code = kFirstMapCode; code <= kLastMapCode; ++code) {
    const auto slot = static_cast<std::size_t>(code);
    const std::int16_t symbol = map.AssignmentTable[slot];
    if (symbol == 0) continue;
    const int line = map.lineOfCode[slot];
    if (code > gap) {
      warnings.push_back({line, "code " + std::to_string(code) + " is not saved: code " + std::to_string(gap) +
                                    " has no symbol, and the font ends before it"});
    } else if (const std::optional<std::string> refusal = RefusalOf(library, symbol)) {
      warnings.push_back({line, "code " + std::to_string(code) + ": " + *refusal});
    }
  }
  return warnings;
}

}  // namespace

FontScript::FontScript(const std::string& libraryDirectory) { LoadSymbolIndex(*library_, libraryDirectory); }

FontScriptResult FontScript::Write(const FontMap& map, const std::string& output) {
  // Every save starts from a fresh image, so the word after the data is
  // the 0 of a run's first save.
  ReserveFontImage(font_);
  // This pass must come first, because its count tells the next one how many codes to fill.
  const int codeCount = WritePointCountTable(map.AssignmentTable, *library_, font_);
  const std::optional<int> fillIndex = WritePointLists(map.AssignmentTable, *library_, points_, codeCount, font_);
  // Thrown before the file is touched, so an image that is too full leaves the output as it was.
  if (!fillIndex) throw PlatformError("Insufficient memory");
  WriteFontFile(output, font_, *fillIndex);

  FontScriptResult result;
  result.codeCount = codeCount;
  result.fileBytes = FontFileBytes(*fillIndex);
  result.warnings = WarningsFor(map, *library_, codeCount);
  return result;
}

}  // namespace morvetha

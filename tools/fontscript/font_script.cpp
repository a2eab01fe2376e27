#include "tools/fontscript/font_script.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "editor/program.h"
#include "fontfile/font_file.h"
#include "fontfile/font_image_passes.h"
#include "host/memory/memory_host.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

constexpr int kHeaderBytes = 7;

// Why the stroke reader gives no points for `symbol`, or nothing when it
// reads it.
std::optional<std::string> RefusalOf(const SymbolLibrary& library, int symbol) {
  const int lastRecord = LastReadableSymbol(library);
  if (symbol > lastRecord) {
    return "symbol " + std::to_string(symbol) + " is past the library's last record (" + std::to_string(lastRecord) +
           "): saved with no points";
  }
  if (library.SymbolIndex[static_cast<std::size_t>(symbol)].pointCount > PointBuffer::kMaxPoints) {
    return "symbol " + std::to_string(symbol) + " has more than " + std::to_string(PointBuffer::kMaxPoints) +
           " points: saved with no points";
  }
  return std::nullopt;
}

std::vector<MapWarning> WarningsFor(const FontMap& map, const SymbolLibrary& library, int codeCount) {
  std::vector<MapWarning> warnings;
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

FontScript::FontScript(const std::string& libraryDirectory)
    : host_(std::make_unique<MemoryHost>()), program_(std::make_unique<Program>(*host_)) {
  LoadSymbolIndex(program_->symbols, libraryDirectory);
}

FontScript::~FontScript() = default;

FontScriptResult FontScript::Write(const FontMap& map, const std::string& output) {
  // Every save starts from a fresh image, so the word after the data is
  // the 0 of a run's first save.
  ReserveFontImage(program_->font);
  program_->editor.AssignmentTable = map.AssignmentTable;

  const int codeCount = WritePointCountTable(program_->editor, program_->symbols, program_->font);
  const std::optional<int> fillIndex = WritePointLists(program_->editor, program_->symbols, program_->screen,
                                                       program_->points, codeCount, program_->font);
  if (!fillIndex) throw PlatformError("Insufficient memory");
  WriteFontFile(output, program_->font, *fillIndex);

  FontScriptResult result;
  result.codeCount = codeCount;
  result.fileBytes = kHeaderBytes + 2 * *fillIndex + 4;
  result.warnings = WarningsFor(map, program_->symbols, codeCount);
  return result;
}

}  // namespace morvetha

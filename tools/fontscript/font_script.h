#pragma once
// Writes the font file for a map's assignments with the editor's own image
// passes and file writer, so the file is byte for byte the one the editor
// saves after the same assignments in a fresh run.

#include <memory>
#include <string>
#include <vector>

#include "fontfile/font_image.h"
#include "symbols/symbol_library.h"
#include "tools/fontscript/font_map.h"

namespace morvetha {

// Something the map asks for that the font cannot hold as written; the
// font is still written.
struct MapWarning {
  int line;  // the map line of the assignment concerned, 0 for none
  std::string what;
};

struct FontScriptResult {
  int codeCount = 0;  // codes saved: 33 up to the first code without a symbol
  int fileBytes = 0;
  std::vector<MapWarning> warnings;
};

// A loaded library and the parts of the editor's save that build and write
// the font file: the font image, its two passes and the file writer.
class FontScript {
 public:
  // Loads HERSHEY.001 and HERSHEY.002 with libraryDirectory in front of
  // their names, nothing added. Throws PlatformError with the user's
  // message when it cannot.
  explicit FontScript(const std::string& libraryDirectory);
  FontScript(const FontScript&) = delete;
  FontScript& operator=(const FontScript&) = delete;

  // Builds the image for map's assignments, as the first save of a run
  // does, and writes `output` whole. Throws PlatformError with the user's
  // message when the points do not fit the image ("Insufficient memory",
  // nothing written) or the file cannot be written (an existing file then
  // stays as it was).
  FontScriptResult Write(const FontMap& map, const std::string& output);

 private:
  // The library's tables are too large for the stack.
  std::unique_ptr<SymbolLibrary> library_ = std::make_unique<SymbolLibrary>();
  PointBuffer points_;
  FontImage font_;
};

}  // namespace morvetha

/*
 * Turns the codes of a checked font file into glyphs with a left edge and an advance, which
 * preview and export share. With a library, each code's pairs are first matched to a symbol, and
 * that symbol's table line gives the metrics; the strokes' bounds serve where no line is found.
 * The other functions look things up in the finished glyph list.
 */
#include "tools/fontcheck/font_glyphs.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "tools/command_line/whole_file.h"

namespace morvetha::tools {

SpacingLibrary LoadSpacingLibrary(const std::string& directory) {
  return {SymbolMatcher(ReadLibrarySymbols(directory)), ReadLibraryTable(directory)};
}

std::string LibraryFolder(std::string directory) {
  // An empty name stays empty and so means the current directory; a slash added to it would mean
  // the root.
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory;
}

SpacingLibrary OpenSpacingLibrary(std::string directory) {
  directory = LibraryFolder(std::move(directory));
  for (const char* file : {"HERSHEY.001", "HERSHEY.002"}) cli::CheckReadable(directory + file);
  try {
    return LoadSpacingLibrary(directory);
  } catch (const PlatformError& failure) {
    throw cli::FileError(directory + "HERSHEY.001: " + failure.what());
  }
}

std::vector<FontGlyph> GlyphsOf(const FontFileReport& report, const SpacingLibrary* library) {
  std::vector<FontGlyph> glyphs;
  for (const SavedCode& saved : report.codes) {
    FontGlyph glyph;
    glyph.code = saved.code;
    glyph.strokes = SplitStrokes(saved.pairs);
    glyph.bounds = StrokeBounds(glyph.strokes);
    if (library != nullptr) glyph.symbol = library->matcher.Match(saved.pairs);
    // An unmatched glyph keeps symbol 0, for which Find returns nullptr, so it is spaced by its
    // strokes.
    const TableSymbol* own = library != nullptr ? library->table.Find(glyph.symbol) : nullptr;
    if (own != nullptr) {
      glyph.left = own->left;
      glyph.advance = own->right - own->left;
    } else if (!glyph.bounds.empty) {
      // Strokes from x = -5 to 5 give left -8 and advance 16. A glyph without strokes keeps left 0
      // and kBlankAdvance.
      glyph.left = glyph.bounds.minX - kGlyphMargin;
      glyph.advance = glyph.bounds.width() + 2 * kGlyphMargin;
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

std::vector<std::string> SourcesOf(const std::vector<FontGlyph>& glyphs, const SpacingLibrary& library) {
  std::vector<std::string> sources;
  for (const FontGlyph& glyph : glyphs) {
    const TableSymbol* own = library.table.Find(glyph.symbol);
    if (own != nullptr && std::find(sources.begin(), sources.end(), own->source) == sources.end()) {
      sources.push_back(own->source);
    }
  }
  return sources;
}

// The pointer refers into `glyphs` and dangles once that vector is resized or destroyed.
const FontGlyph* FindGlyph(const std::vector<FontGlyph>& glyphs, int code) {
  for (const FontGlyph& glyph : glyphs) {
    if (glyph.code == code) return &glyph;
  }
  return nullptr;
}

int AdvanceOf(const std::vector<FontGlyph>& glyphs, int code) {
  const FontGlyph* glyph = FindGlyph(glyphs, code);
  return glyph != nullptr ? glyph->advance : kBlankAdvance;
}

}  // namespace morvetha::tools

/*
 * Runs a conversion in three stages: gather, write, report. One builder takes the glyphs of each
 * source in turn and then the compose list, which comes last because its parts refer to symbols
 * already in the library. The output folder is not touched until all the input has been read
 * without error, and the totals are printed only after the three files are written.
 */
#include "convert.h"

#include <string>

#include "compose_list.h"
#include "jhf_reader.h"
#include "library_builder.h"
#include "svg_font_reader.h"
#include "tools/command_line/whole_file.h"

namespace morvetha::hershey {

namespace {

// Lowers ASCII letters only, whatever the locale, so Font.SVG counts as .svg. A file called just
// .svg has no extension and is read as JHF.
bool IsSvgFont(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension == ".svg";
}

}  // namespace

int ConvertFonts(const std::vector<std::string>& sources, const std::filesystem::path& folder, std::ostream& out,
                 std::ostream& err, const std::string& composeList) {
  LibraryBuilder builder;
  int tooLong = 0;
  int composed = 0;
  int sourceGlyphs = 0;
  std::vector<std::string> files = sources;
  if (!composeList.empty()) files.push_back(composeList);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    const std::string name = std::filesystem::path(file).filename().string();
    try {
      const std::string text = cli::ReadWholeFile(file);
      // The compose list, when given, is the one entry past the sources: with three sources it
      // sits at index 3.
      if (i == sources.size()) {
        // Taken before the list is read, so that nothing it adds counts as a source glyph.
        sourceGlyphs = builder.counts().glyphs;
        composed = AddComposedSymbols(text, file, builder);
      } else if (IsSvgFont(file)) {
        const SvgFontRead font = ReadSvgFont(text, file);
        tooLong += font.tooLong;
        builder.AddFont(font.glyphs, name);
      } else {
        builder.AddFont(ReadJhfGlyphs(text, file), name);
      }
    } catch (const SourceError& error) {
      // JhfError is another name for SourceError, so the JHF reader's errors arrive here too.
      err << error.what() << "\n";
      return 1;
    } catch (const cli::FileError& error) {
      err << error.what() << "\n";
      return 1;
    }
  }

  if (composeList.empty()) sourceGlyphs = builder.counts().glyphs;

  std::error_code error;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    err << folder.string() << ": the library cannot be written there: " << error.message() << "\n";
    return 1;
  }
  const std::filesystem::path index = folder / "HERSHEY.001";
  const std::filesystem::path strokes = folder / "HERSHEY.002";
  const std::filesystem::path table = folder / "SYMBOLS.TSV";
  try {
    cli::WriteWholeFile(strokes.string(), builder.StrokeFile());
    cli::WriteWholeFile(index.string(), builder.IndexFile());
    cli::WriteWholeFile(table.string(), builder.SymbolTable());
  } catch (const cli::FileError& failure) {
    err << failure.what() << "\n";
    return 1;
  }

  const LibraryCounts& counts = builder.counts();
  out << "files read:         " << counts.files << "\n"
      << "glyphs:             " << sourceGlyphs << "\n"
      << "duplicates dropped: " << counts.duplicates << "\n";
  if (tooLong > 0) out << "left out (too long): " << tooLong << "\n";
  if (counts.leftOut > 0) out << "left out (full):    " << counts.leftOut << "\n";
  if (!composeList.empty()) out << "composed:           " << composed << "\n";
  out << "symbols written:    " << builder.symbols().size() << " to " << index.string() << " and "
      << strokes.filename().string() << "\n";
  return 0;
}

}  // namespace morvetha::hershey

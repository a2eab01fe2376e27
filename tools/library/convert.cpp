#include "convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "compose_list.h"
#include "jhf_reader.h"
#include "library_builder.h"
#include "svg_font_reader.h"

namespace morvetha::hershey {

namespace {

// The file's bytes; nothing, with errno set, when it cannot be read (a
// folder reads as EISDIR).
std::optional<std::string> ReadWhole(const std::string& path) {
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

// Writes through a temporary name, so an old file is replaced only whole.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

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
    const std::optional<std::string> text = ReadWhole(file);
    if (!text) {
      err << file << ": cannot be read: " << std::strerror(errno) << "\n";
      return 1;
    }
    const std::string name = std::filesystem::path(file).filename().string();
    try {
      if (i == sources.size()) {
        sourceGlyphs = builder.counts().glyphs;
        composed = AddComposedSymbols(*text, file, builder);
      } else if (IsSvgFont(file)) {
        const SvgFontRead font = ReadSvgFont(*text, file);
        tooLong += font.tooLong;
        builder.AddFont(font.glyphs, name);
      } else {
        builder.AddFont(ReadJhfGlyphs(*text, file), name);
      }
    } catch (const SourceError& error) {
      err << error.what() << "\n";
      return 1;
    }
  }

  if (composeList.empty()) sourceGlyphs = builder.counts().glyphs;

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path index = folder / "HERSHEY.001";
  const std::filesystem::path strokes = folder / "HERSHEY.002";
  const std::filesystem::path table = folder / "SYMBOLS.TSV";
  if (error || !WriteWhole(strokes, builder.StrokeFile()) || !WriteWhole(index, builder.IndexFile()) ||
      !WriteWhole(table, builder.SymbolTable())) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    err << folder.string() << ": the library cannot be written there: " << reason << "\n";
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

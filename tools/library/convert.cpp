#include "convert.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "library_builder.h"

namespace morvetha::hershey {

namespace {

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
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

}  // namespace

int ConvertFonts(std::vector<std::string> fonts, const std::filesystem::path& folder, std::ostream& out,
                 std::ostream& err) {
  std::sort(fonts.begin(), fonts.end());
  LibraryBuilder builder;
  for (const std::string& font : fonts) {
    const std::optional<std::string> text = ReadWhole(font);
    if (!text) {
      err << font << ": cannot be read\n";
      return 1;
    }
    try {
      builder.AddFont(ReadJhfGlyphs(*text, font));
    } catch (const JhfError& error) {
      err << error.what() << "\n";
      return 1;
    }
  }

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path index = folder / "HERSHEY.001";
  const std::filesystem::path strokes = folder / "HERSHEY.002";
  if (error || !WriteWhole(strokes, builder.StrokeFile()) || !WriteWhole(index, builder.IndexFile())) {
    err << folder.string() << ": the library cannot be written there\n";
    return 1;
  }

  const LibraryCounts& counts = builder.counts();
  out << "files read:         " << counts.files << "\n"
      << "glyphs:             " << counts.glyphs << "\n"
      << "duplicates dropped: " << counts.duplicates << "\n";
  if (counts.leftOut > 0) out << "left out (full):    " << counts.leftOut << "\n";
  out << "symbols written:    " << builder.symbols().size() << " to " << index.string() << " and "
      << strokes.filename().string() << "\n";
  return 0;
}

}  // namespace morvetha::hershey

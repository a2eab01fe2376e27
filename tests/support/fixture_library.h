#pragma once
// Small symbol libraries and scratch folders made by the tests themselves.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace morvetha::testing {

using Pairs = std::vector<std::pair<std::int16_t, std::int16_t>>;

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvetha-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as typed at the directory prompt: with a trailing slash.
  std::string Directory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes HERSHEY.001 (one "first second count" record per line, CR LF) and
// HERSHEY.002 (the pairs, little-endian) for `symbols` into `folder`.
// firstValue is the symbol number, secondValue 0.
inline void WriteLibrary(const std::filesystem::path& folder, const std::vector<Pairs>& symbols) {
  std::string index;
  std::string strokes;
  int number = 0;
  for (const Pairs& pairs : symbols) {
    index += std::to_string(++number) + " 0 " + std::to_string(pairs.size()) + "\r\n";
    for (auto [x, y] : pairs) {
      for (std::int16_t v : {x, y}) {
        const auto u = static_cast<std::uint16_t>(v);
        strokes += static_cast<char>(u & 0xFF);
        strokes += static_cast<char>(u >> 8);
      }
    }
  }
  WriteBytes(folder / "HERSHEY.001", index);
  WriteBytes(folder / "HERSHEY.002", strokes);
}

}  // namespace morvetha::testing

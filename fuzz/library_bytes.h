#pragma once
// One fuzz input read as a symbol library: a byte of folder flags, the
// index file's length (two bytes, low byte first), the index file's bytes,
// and the rest as the stroke file's bytes. A length past the input's end
// takes what there is, so every input is a library.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvetha::fuzz {

// How the library's folder is laid out, beyond the two files' bytes.
enum FolderFlags : std::uint8_t {
  kNoIndexFile = 1,     // HERSHEY.001 is missing
  kNoStrokeFile = 2,    // HERSHEY.002 is missing: the loader creates it
  kIndexIsFolder = 4,   // HERSHEY.001 is a folder
  kStrokeIsFolder = 8,  // HERSHEY.002 is a folder
  kMissingFolder = 16,  // the typed folder does not exist
};

struct LibraryBytes {
  std::uint8_t flags = 0;
  std::string_view index;
  std::string_view strokes;
};

inline LibraryBytes SplitLibraryBytes(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  LibraryBytes library;
  if (all.empty()) return library;
  library.flags = static_cast<std::uint8_t>(all[0]);
  std::size_t indexLength = 0;
  if (all.size() >= 3) {
    indexLength = static_cast<std::uint8_t>(all[1]) | (static_cast<std::size_t>(static_cast<std::uint8_t>(all[2])) << 8);
  }
  const std::string_view rest = all.substr(std::min<std::size_t>(3, all.size()));
  library.index = rest.substr(0, std::min(indexLength, rest.size()));
  library.strokes = rest.substr(library.index.size());
  return library;
}

// The input that SplitLibraryBytes reads back as `library`; the index must
// be shorter than 64 KiB.
inline std::string JoinLibraryBytes(const LibraryBytes& library) {
  std::string bytes;
  bytes += static_cast<char>(library.flags);
  bytes += static_cast<char>(library.index.size() & 0xFF);
  bytes += static_cast<char>((library.index.size() >> 8) & 0xFF);
  bytes += library.index;
  bytes += library.strokes;
  return bytes;
}

}  // namespace morvetha::fuzz

#pragma once
// Files as the tools read and write them, with failures in the user's
// terms: FileError's message is one line naming the path and the system's
// reason ("f.fnt: cannot be read: No such file or directory", "out/:
// cannot be written: Is a directory").

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvetha::cli {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole content of the file at `path`.
std::string ReadWholeFile(const std::string& path);

// Throws unless the file at `path` can be opened and read.
void CheckReadable(const std::string& path);

// Writes `bytes` as the whole content of `path` through a temporary file
// in the same folder, flushed and renamed over it only when complete, then
// the folder flushed so that the rename survives a power cut: an existing
// file is replaced whole or left as it was.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace morvetha::cli

#pragma once
// Text files written whole or not at all: into a temporary file beside the
// target, flushed to the disk, then renamed over it, and the folder flushed.
// A failure before the rename leaves the target as it was and no temporary
// file behind.

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvetha::tools {

// The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void WriteWholeFile(const std::string& path, std::string_view content);

// The file's bytes; throws FileError for a missing or unreadable file or a folder.
std::string ReadWholeFile(const std::string& path);

}  // namespace morvetha::tools

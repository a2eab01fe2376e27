/*
 * Reads and writes whole files through the system's calls and turns each failure into a FileError
 * with path and reason. Both read functions share ReadFile, while WriteWholeFile fills a temporary
 * file, flushes it, sets its mode and renames it into place, in that order.
 */
#include "tools/command_line/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace morvetha::cli {

namespace {

[[noreturn]] void Fail(const std::string& path, bool reading, int error) {
  throw FileError(path + (reading ? ": cannot be read: " : ": cannot be written: ") + std::strerror(error));
}

}  // namespace

namespace {

// Reads up to `limit` bytes of the file.
std::string ReadFile(const std::string& path, std::size_t limit) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) Fail(path, true, errno);
  std::string bytes;
  // The limit is tested between blocks, so a limit of 1 stops after the first block, which may
  // hold up to 65536 bytes.
  char block[65536];
  std::size_t got = 0;
  while (bytes.size() < limit && (got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
  // fread returns 0 both at the end and on an error, and ferror tells them apart. errno is saved
  // before fclose can change it.
  const int error = std::ferror(file) != 0 ? errno : 0;
  std::fclose(file);
  if (error != 0) Fail(path, true, error);
  return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) { return ReadFile(path, std::string::npos); }

// Reads as well as opens, since some systems open a directory without complaint and fail only on
// the read. An empty file passes.
void CheckReadable(const std::string& path) { ReadFile(path, 1); }

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) Fail(path, false, EISDIR);
  const std::filesystem::path target(path);
  // It must share the target's folder because rename does not work across file systems. A bare
  // name such as "a.svg" has no parent path, so "." stands in.
  std::string temporary =
      (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) / ".morvetha-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(path, false, errno);
  std::size_t written = 0;
  int error = 0;
  while (written < bytes.size() && error == 0) {
    // A write may take only part of the bytes, so the loop goes on from what was written. An
    // interrupted call leaves error at 0 and is tried again.
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) written += static_cast<std::size_t>(n);
  }
  // The content must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  // mkstemp makes the file private; a written file gets the usual mode.
  const mode_t mask = umask(0);
  umask(mask);
  if (error == 0 && chmod(temporary.c_str(), 0666 & ~mask) != 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temporary.c_str());
    Fail(path, false, error);
  }
  // The rename lasts through a power cut only once the folder is flushed.
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  // The new file is already in place here, so a failure from now on is reported although the
  // content was replaced.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) Fail(path, false, errno);
  const bool flushed = fsync(folderFd) == 0 || errno == EINVAL;  // EINVAL: nothing to flush
  error = errno;
  close(folderFd);
  if (!flushed) Fail(path, false, error);
}

}  // namespace morvetha::cli

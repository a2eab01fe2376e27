/*
 * Reads and replaces whole files through POSIX calls, turning failures into a FileError that names
 * the path asked for. Writing goes through a temporary file in a fixed order: write, flush, close,
 * rename, flush the folder. Renaming before the flush could leave a cut-off file under the
 * target's name after a power cut.
 */
#include "tools/plot/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace morvetha::tools {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) { throw FileError(path + ": " + std::strerror(error)); }

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view content) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) Fail(path, EISDIR);
  // Beside the target, so the rename stays within one folder; the process id keeps two processes
  // from sharing a temporary file.
  const std::string temporary = path + ".part-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) Fail(path, errno);
  // Takes the error by value, since close and unlink may overwrite errno.
  const auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail(path, error);
  };
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that makes no progress is reported as a full disk instead of being retried forever.
    if (written <= 0) abandon(written < 0 ? errno : ENOSPC);
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
  // The rename lasts through a power cut only once the folder is flushed.
  const auto slash = path.rfind('/');
  // "a.txt" gives ".", "/a.txt" gives "/" and "out/a.txt" gives "out".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // From here on the target already holds the new content, so an exception means only that its
  // survival of a power cut is unconfirmed.
  if (folderFd < 0) Fail(path, errno);
  const bool flushed = ::fsync(folderFd) == 0;
  const int error = errno;
  ::close(folderFd);
  if (!flushed) Fail(path, error);
}

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    // A folder can be opened for reading on Linux, and it is this read that then fails.
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      Fail(path, error);
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

}  // namespace morvetha::tools

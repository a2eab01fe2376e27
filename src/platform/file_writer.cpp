#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {
namespace {

[[noreturn]] void Fail(const char* message) { throw PlatformError(message); }

// Control characters and the wildcards never stand in a file's name.
bool IsRefusedInName(unsigned char c) { return c < 32 || c == 127 || c == '*' || c == '?'; }

// When a file is being created, a missing entry can only be a directory of
// its name.
const char* CreateErrorMessage(int error) {
  return error == ENOENT ? "Path not found" : FileErrorMessage(error);
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("Disk full");
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

// A fresh file beside the target, removed again unless it was renamed over
// the target. The names live in fixed buffers: a save allocates nothing
// beyond the name it was given.
class TemporaryFile {
 public:
  // `target` is the file to replace; its directory receives the new file.
  explicit TemporaryFile(const char* target) {
    const char* slash = std::strrchr(target, '/');
    const int directoryLength = slash == nullptr ? 0 : static_cast<int>(slash - target) + 1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const int length = std::snprintf(path_, sizeof path_, "%.*s.morvetha-%ld-%d.tmp", directoryLength,
                                       target, static_cast<long>(::getpid()), attempt);
      if (length < 0 || length >= static_cast<int>(sizeof path_)) Fail("Bad file name");
      fd_ = ::open(path_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST) Fail(CreateErrorMessage(errno));
    }
    Fail("Too many files");
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }

  // Flushes the content to the medium and closes the file; a medium that
  // cannot take it all is full.
  void Finish() {
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed) Fail("Disk full");
  }

  void RenameOver(const char* target) {
    if (::rename(path_, target) != 0) Fail(FileErrorMessage(errno));
    renamed_ = true;
  }

 private:
  static constexpr int kAttempts = 100;
  char path_[PATH_MAX + 64];
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

void WriteFileWhole(const std::string& path, std::span<const std::uint8_t> header,
                    std::span<const std::uint8_t> data) {
  if (path.empty()) Fail("Bad file name or number");
  for (char c : path) {
    if (IsRefusedInName(static_cast<unsigned char>(c))) Fail("Bad file name");
  }
  if (path.size() >= PATH_MAX) Fail("Bad file name");

  // An existing name is followed to the file it stands for, so that a link
  // keeps pointing at the font and the new file lands on the same medium.
  char target[PATH_MAX];
  const bool exists = ::realpath(path.c_str(), target) != nullptr;
  if (!exists) {
    if (errno != ENOENT) Fail(CreateErrorMessage(errno));
    std::memcpy(target, path.c_str(), path.size() + 1);
  }
  mode_t mode = 0;
  if (exists) {
    struct stat status {};
    if (::stat(target, &status) != 0) Fail(FileErrorMessage(errno));
    // Only a plain file is replaced: never a directory, a device or a pipe.
    if (!S_ISREG(status.st_mode)) Fail("Path/File access error");
    if (::faccessat(AT_FDCWD, target, W_OK, AT_EACCESS) != 0) Fail(FileErrorMessage(errno));
    mode = status.st_mode & 07777;
  }

  TemporaryFile file(target);
  if (exists && ::fchmod(file.fd(), mode) != 0) Fail(FileErrorMessage(errno));
  WriteAll(file.fd(), header);
  WriteAll(file.fd(), data);
  file.Finish();
  file.RenameOver(target);
}

}  // namespace morvetha

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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
    if (written < 0) Fail(FileErrorMessage(errno));
    if (written == 0) Fail("Disk full");
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

// The length of the folder part of `path`, its last separator included:
// 0 for a name in the current folder.
int FolderLength(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? 0 : static_cast<int>(slash - path) + 1;
}

// The process id in a temporary file's name of ours, ".morvetha-PID-N.tmp",
// or 0 when the name is not of that form.
pid_t TemporaryOwner(const char* name) {
  static constexpr char kFront[] = ".morvetha-";
  if (std::strncmp(name, kFront, sizeof kFront - 1) != 0) return 0;
  const char* p = name + sizeof kFront - 1;
  long pid = 0;
  const char* digits = p;
  for (; *p >= '0' && *p <= '9' && p - digits < 10; ++p) pid = pid * 10 + (*p - '0');
  if (p == digits || *p++ != '-') return 0;
  digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == digits || std::strcmp(p, ".tmp") != 0) return 0;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// The folder a save writes into, held open to be cleaned and flushed.
class SaveFolder {
 public:
  // `target` is the file to replace; a folder that cannot be opened to be
  // flushed fails the save.
  explicit SaveFolder(const char* target) {
    char path[PATH_MAX] = ".";
    const int length = FolderLength(target);
    if (length > 0) std::snprintf(path, sizeof path, "%.*s", length, target);
    fd_ = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) Fail(CreateErrorMessage(errno));
  }
  ~SaveFolder() { ::close(fd_); }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  // Removes the temporaries left by saves whose process is gone. Only
  // plain files of our naming go; what cannot be read or removed stays,
  // since the save itself does not depend on it. Read with the system call
  // into a fixed buffer: a save allocates nothing beyond its name.
  void RemoveStaleTemporaries() const {
    alignas(dirent64) char entries[4096];
    for (;;) {
      // Emscripten's C library takes the entries' type, glibc's any pointer.
      const ssize_t got = ::getdents64(fd_, reinterpret_cast<dirent64*>(entries), sizeof entries);
      if (got <= 0) return;
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        const pid_t owner = TemporaryOwner(entry->d_name);
        if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (::fstatat(fd_, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
          continue;
        }
        ::unlinkat(fd_, entry->d_name, 0);
      }
    }
  }

  // Flushes the folder's entries to the medium, the rename among them. A
  // file system that keeps no folders of its own to flush says EINVAL.
  void Flush() const {
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(FileErrorMessage(errno));
  }

 private:
  int fd_ = -1;
};

// A fresh file beside the target, removed again unless it was renamed over
// the target. The names live in fixed buffers: a save allocates nothing
// beyond the name it was given.
class TemporaryFile {
 public:
  // `target` is the file to replace; its directory receives the new file.
  explicit TemporaryFile(const char* target) {
    const int directoryLength = FolderLength(target);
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

  // Flushes the content to the medium and closes the file.
  void Finish() {
    int error = ::fsync(fd_) == 0 ? 0 : errno;
    if (::close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error != 0) Fail(FileErrorMessage(error));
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
  const SaveFolder folder(target);
  folder.RemoveStaleTemporaries();
  if (exists && ::fchmod(file.fd(), mode) != 0) Fail(FileErrorMessage(errno));
  WriteAll(file.fd(), header);
  WriteAll(file.fd(), data);
  file.Finish();
  file.RenameOver(target);
  folder.Flush();
}

}  // namespace morvetha

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {

namespace {

bool IsRefusedWrite(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

}  // namespace

RandomAccessFile::~RandomAccessFile() { Close(); }

void RandomAccessFile::Open(const std::string& path) {
  Close();
  // A pipe opened read-only would wait for a writer: never wait.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 && IsRefusedWrite(errno)) {
    const int writeError = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file that is missing and may not be created: the refusal to create
    // it is what went wrong.
    if (fd < 0 && errno == ENOENT) errno = writeError;
  }
  if (fd < 0) throw PlatformError(OpenErrorMessage(path, errno));
  fd_ = fd;
  position_ = 0;
}

void RandomAccessFile::Seek(std::int64_t offset) { position_ = offset; }

// Bytes the file does not have, before its start or past its end, read
// as 0.
void RandomAccessFile::Read(std::span<std::uint8_t> bytes) {
  std::fill(bytes.begin(), bytes.end(), 0);
  std::size_t done = 0;
  if (position_ < 0) {
    done = static_cast<std::size_t>(std::min<std::int64_t>(-position_, static_cast<std::int64_t>(bytes.size())));
  }
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                static_cast<off_t>(position_ + static_cast<std::int64_t>(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw PlatformError(FileErrorMessage(errno));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  position_ += static_cast<std::int64_t>(bytes.size());
}

void RandomAccessFile::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  position_ = 0;
}

}  // namespace morvetha

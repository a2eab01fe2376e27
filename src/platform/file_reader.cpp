/*
 * Reads a plain file into memory in 4096-byte blocks. A refusal, an oversize or a read error is
 * kept as a message rather than thrown on the spot, so that the descriptor is closed before the
 * single throw at the end.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {

std::vector<std::uint8_t> ReadFileWhole(const std::string& path, std::size_t limitBytes) {
  // O_NONBLOCK keeps the open of a pipe that has no writer from waiting; RefusalToRead then turns
  // it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw PlatformError(OpenErrorMessage(path, errno));
  const char* failure = RefusalToRead(fd);
  struct stat status {};
  if (failure == nullptr && ::fstat(fd, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > limitBytes) {
    failure = "File too large";
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[4096];
  while (failure == nullptr) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failure = FileErrorMessage(errno);
    if (got <= 0) break;
    bytes.insert(bytes.end(), block, block + got);
    // A file that grows while it is read ends at the limit.
    if (bytes.size() > limitBytes) failure = "File too large";
  }
  ::close(fd);
  if (failure != nullptr) throw PlatformError(failure);
  return bytes;
}

}  // namespace morvetha

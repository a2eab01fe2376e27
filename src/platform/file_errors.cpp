/*
 * Turns the errors of failed file calls into the messages the user sees. FileErrorMessage is the
 * plain mapping from errno; OpenErrorMessage first settles whether the file or its folder is
 * missing, and RefusalToRead examines a file that is already open. The messages are string
 * literals, so callers must not free them.
 */
#include <sys/stat.h>

#include <cerrno>

#include "platform/files.h"

namespace morvetha {

const char* FileErrorMessage(int error) {
  switch (error) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ELOOP:
      return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Permission denied";
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return "Path/File access error";
    case EMFILE:
    case ENFILE:
      return "Too many files";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return "Bad file name";
    case EBADF:
      return "Bad file name or number";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Disk full";
    case EIO:
    default:
      return "Device I/O error";
  }
}

namespace {

// The folder part of a path as the host joins it: everything up to the
// last separator, or the current folder when there is none.
bool FolderOfPathExists(const std::string& path) {
  // data/a gives data, /a gives / and a gives the current folder.
  const std::size_t separator = path.find_last_of('/');
  std::string folder;
  if (separator == std::string::npos) {
    folder = ".";
  } else if (separator == 0) {
    folder = "/";
  } else {
    folder = path.substr(0, separator);
  }
  struct stat status{};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

const char* OpenErrorMessage(const std::string& path, int error) {
  // The system reports ENOENT for a missing folder as well as a missing file, so the folder is
  // looked up to tell them apart.
  if (error == ENOENT && !FolderOfPathExists(path)) return "Path not found";
  return FileErrorMessage(error);
}

const char* RefusalToRead(int fd) {
  struct stat status{};
  if (::fstat(fd, &status) != 0) return FileErrorMessage(errno);
  if (S_ISDIR(status.st_mode)) return FileErrorMessage(EISDIR);
  if (!S_ISREG(status.st_mode)) return "Path/File access error";
  return nullptr;
}

}  // namespace morvetha

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/outside_end.h"

namespace morvetha {

TextFieldFile::~TextFieldFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFieldFile::Open(const std::string& path) {
  Close();
  // Without waiting: a pipe's open would wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw PlatformError(OpenErrorMessage(path, errno));
  const char* refusal = RefusalToRead(fd);
  std::FILE* file = refusal == nullptr ? ::fdopen(fd, "rb") : nullptr;
  if (file == nullptr) {
    if (refusal == nullptr) refusal = FileErrorMessage(errno);
    ::close(fd);
    throw PlatformError(refusal);
  }
  // The fixed buffer below is the only one: the stream keeps none of its own.
  std::setvbuf(file, nullptr, _IONBF, 0);
  file_ = file;
  length_ = 0;
  position_ = 0;
  ended_ = false;
}

void TextFieldFile::Close() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  length_ = 0;
  position_ = 0;
  ended_ = true;
}

int TextFieldFile::Peek() {
  if (position_ == length_ && !Fill()) return -1;
  return buffer_[position_];
}

int TextFieldFile::Next() {
  const int c = Peek();
  if (c >= 0) ++position_;
  return c;
}

// Refills the buffer from the file; false at the end of the file. A file
// of any length is read on only while nobody ends the program.
bool TextFieldFile::Fill() {
  if (ended_ || file_ == nullptr) return false;
  ThrowIfEndedFromOutside();
  position_ = 0;
  length_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (length_ > 0) return true;
  if (std::ferror(file_)) throw PlatformError(FileErrorMessage(errno));
  ended_ = true;
  return false;
}

}  // namespace morvetha

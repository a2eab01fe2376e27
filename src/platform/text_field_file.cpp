#include <sys/stat.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {

TextFieldFile::~TextFieldFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFieldFile::Open(const std::string& path) {
  Close();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw PlatformError(OpenErrorMessage(path, errno));
  // A folder opens like a file here but can never be read as one.
  struct stat status{};
  if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(file);
    throw PlatformError(FileErrorMessage(EISDIR));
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

// Refills the buffer from the file; false at the end of the file.
bool TextFieldFile::Fill() {
  if (ended_ || file_ == nullptr) return false;
  position_ = 0;
  length_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (length_ > 0) return true;
  if (std::ferror(file_)) throw PlatformError(FileErrorMessage(errno));
  ended_ = true;
  return false;
}

}  // namespace morvetha

#include "platform/files.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
RandomAccessFile::~RandomAccessFile() = default;
void RandomAccessFile::Open(const std::string&) { NotBuilt(); }
void RandomAccessFile::Seek(std::int64_t) { NotBuilt(); }
void RandomAccessFile::Read(std::span<std::uint8_t>) { NotBuilt(); }
void RandomAccessFile::Close() { NotBuilt(); }

}  // namespace morvetha

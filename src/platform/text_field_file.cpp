#include "platform/files.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
TextFieldFile::~TextFieldFile() = default;
void TextFieldFile::Open(const std::string&) { NotBuilt(); }
void TextFieldFile::Close() { NotBuilt(); }
int TextFieldFile::Peek() { NotBuilt(); }
int TextFieldFile::Next() { NotBuilt(); }
bool TextFieldFile::Fill() { NotBuilt(); }

}  // namespace morvetha

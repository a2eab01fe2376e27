#include "platform/files.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
bool FieldReader::AtEnd() { NotBuilt(); }
std::int16_t FieldReader::ReadField() { NotBuilt(); }

}  // namespace morvetha

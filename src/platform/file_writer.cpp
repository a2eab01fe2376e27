#include "platform/files.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void WriteFileWhole(const std::string&, std::span<const std::uint8_t>, std::span<const std::uint8_t>) { NotBuilt(); }

}  // namespace morvetha

#include "symbols/symbol_library.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void ReadSymbolPoints(SymbolLibrary&, Screen&, std::int16_t, PointBuffer&, std::int16_t&) { NotBuilt(); }

}  // namespace morvetha

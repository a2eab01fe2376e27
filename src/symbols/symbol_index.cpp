#include "symbols/symbol_library.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void LoadSymbolIndex(SymbolLibrary&, std::string_view) { NotBuilt(); }

}  // namespace morvetha

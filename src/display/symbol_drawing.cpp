#include "display/symbol_drawing.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void DrawSymbol(Program&, std::int16_t, std::int16_t, std::int16_t) { NotBuilt(); }

}  // namespace morvetha

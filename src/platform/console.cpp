#include "platform/console.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
std::string AskText(Screen&, Keyboard&) { NotBuilt(); }

}  // namespace morvetha

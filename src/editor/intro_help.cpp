#include "editor/intro_help.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
std::string ShowIntro(Program&) { NotBuilt(); }
void ShowHelp(Program&) { NotBuilt(); }

}  // namespace morvetha

#include "editor/program.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void RunEditor(Program&) { NotBuilt(); }
int RunProgram(Program&) { NotBuilt(); }
int RunProgram(Host&) { NotBuilt(); }

}  // namespace morvetha
